#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/math/Curve.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

struct CurveSet {
    static void Describe(Fields<CurveSet>& fields);

    std::string Name;
    Engine::Curve Curve;
};

// The curves that interpolations ask for by name.
class CurvePackage : public ScriptComponent {
public:
    static void Describe(Fields<CurvePackage>& fields);

    int Count() const { return static_cast<int>(Curves.size()); }
    // The first of exactly that name, or null.
    const Curve* Get(const std::string& curveName) const;
    const Curve* operator[](const std::string& curveName) const { return Get(curveName); }

    std::vector<CurveSet> Curves;
};

}  // namespace Orvik
