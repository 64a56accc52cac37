#pragma once

#include "orvik/ui/UIEffectTools.h"
#include "orvik/ui/UIUpdateGroup.h"

namespace Orvik {

// The cell of grids and lists: a group that greys and fades as a whole.
class UIItem : public UIUpdateGroup {
public:
    void SetGrey(bool opera);
    void SetAlpha(float value, float duration = 0, bool ingroeTimeScale = false);
    void SetColor(Color value, float duration = 0, bool ingroeTimeScale = false);
};

}  // namespace Orvik
