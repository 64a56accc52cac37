#pragma once

#include "orvik/resources/ShaderTools.h"
#include "orvik/ui/UIEffectTools.h"
#include "orvik/ui/Updatable.h"

namespace Orvik {

// What labels, sprites and textures share: grey, alpha and colour. The immediate forms change the graphic's colour;
// the timed ones fade what it is drawn with, and leave that colour alone. `Graphic` is the toolkit's.
template <class Graphic>
class Tintable : public Updatable<Graphic>, public IUIColorEffectable {
public:
    static void Describe(Fields<Tintable>& fields) {
        fields.template Base<Updatable<Graphic>>().Call("SetGrey", &Tintable::SetGrey);
    }

    void SetGrey(bool opera) override { this->SetMaterial(opera ? ShaderTools::GetUIGreyMaterial(true) : nullptr); }
    void SetAlpha(float value) override { SetColor(this->GetColor().WithAlpha(value)); }
    void SetAlpha(float value, float duration, bool ingroeTimeScale) final {
        this->CrossFadeAlpha(value, duration, ingroeTimeScale);
    }
    void SetColor(Color value) final { Graphic::SetColor(value); }
    void SetColor(Color value, float duration, bool ingroeTimeScale) final {
        this->CrossFadeColor(value, duration, ingroeTimeScale);
    }
};

}  // namespace Orvik
