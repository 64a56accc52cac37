/*
 * Registers a component that holds a list of named curves, describes its fields, and finds a curve
 * by walking that list.
 */
#include "orvik/core/CurvePackage.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<CurvePackage> kCurvePackage;

void CurveSet::Describe(Fields<CurveSet>& fields) {
    fields("Name", &CurveSet::Name)("Curve", &CurveSet::Curve);
}

void CurvePackage::Describe(Fields<CurvePackage>& fields) {
    fields.Base<ScriptComponent>()("Curves", &CurvePackage::Curves);
}

const Curve* CurvePackage::Get(const std::string& curveName) const {
    for (const CurveSet& set : Curves) {
        // Points into the list, so the result holds only until Curves is changed.
        if (set.Name == curveName) return &set.Curve;
    }
    return nullptr;
}

}  // namespace Orvik
