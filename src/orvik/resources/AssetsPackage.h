#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// A list of assets on a template, so that one bundle can hand out many by name.
class AssetsPackage : public ScriptComponent {
public:
    static void Describe(Fields<AssetsPackage>& fields);

    int Count() const { return static_cast<int>(Assets.size()); }

    // The first of that name, or null. A template is given as its root object.
    Object* Find(std::string_view assetName) const;
    Object* operator[](std::string_view assetName) const { return Find(assetName); }
    template <class T = Object>
    T* Get(std::string_view assetName) const {
        return As<T>(Find(assetName));
    }

    std::vector<Ref<Asset>> Assets;
};

}  // namespace Orvik
