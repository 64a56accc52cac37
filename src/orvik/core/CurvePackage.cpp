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

CurveSet* CurvePackage::Get(const std::string& curveName) const {
    for (const Ref<CurveSet>& curve : Curves) {
        if (curve->Name == curveName) return curve;
    }
    return nullptr;
}

}  // namespace Orvik
