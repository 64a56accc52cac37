/*
 * Registers the fields of the material and transform players, and passes a blended vector on to
 * the listed transforms.
 */
#include "orvik/world/effects/CurvePlayers.h"

namespace Orvik {

void FX_RenderColor::Describe(Fields<FX_RenderColor>& fields) {
    fields.Base<MaterialPlayer>()("colorName", &FX_RenderColor::colorName);
}

void FX_RenderValue::Describe(Fields<FX_RenderValue>& fields) {
    fields.Base<MaterialPlayer>()("valueName", &FX_RenderValue::valueName);
}

void TransformPlayer::Describe(Fields<TransformPlayer>& fields) {
    fields.Base<CurvePlayer>()("transform", &TransformPlayer::transform);
}

void TransformPlayer::Show(Vector3 value) {
    for (Transform* moved : transform) {
        // Null entries are skipped, and the derived player's Write decides which property is set.
        if (moved) Write(*moved, value);
    }
}

}  // namespace Orvik
