/*
 * Cuts a requested level to 0 through 2 and replaces all the figures, including those changed
 * alone, with that level's.
 */
#include "platform/engine/graphics/QualitySettings.h"

namespace Engine {

std::vector<std::string> QualitySettings::Names() {
    return {"Low", "Medium", "High"};
}

void QualitySettings::SetQualityLevel(int level) {
    sLevel = std::clamp(level, 0, static_cast<int>(std::size(kLevels)) - 1);
    sFigures = kLevels[sLevel];
}

}  // namespace Engine
