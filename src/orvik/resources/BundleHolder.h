#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace Orvik {

// Holds one reference on the bundle that its object was made from, until the object is destroyed, however that comes:
// by the release pool, by a script, or with its scene. The name that the object has meanwhile does not matter.
// A copy of the object holds nothing.
class BundleHolder final : public Engine::Component {
public:
    void Hold(std::string bundleName);

private:
    void Retire() override;

    std::string mBundleName;
};

}  // namespace Orvik
