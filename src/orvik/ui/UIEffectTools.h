#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {

// An element that can be greyed and recoloured. The timed forms fade over `duration` seconds.
class IUIColorEffectable {
public:
    virtual ~IUIColorEffectable() = default;

    virtual void SetGrey(bool opera) = 0;
    virtual void SetAlpha(float value) = 0;
    virtual void SetAlpha(float value, float duration, bool ingroeTimeScale) = 0;
    virtual void SetColor(Color value) = 0;
    virtual void SetColor(Color value, float duration, bool ingroeTimeScale) = 0;
};

// Reaches every such element on and below an object, active or not. Without a duration they get the immediate form.
class UIEffectTools {
public:
    static void SetGrey(const SceneObject& target, bool opera);
    static void SetAlpha(const SceneObject& target, float value, float duration, bool ingroeTimeScale);
    static void SetColor(const SceneObject& target, Color value, float duration, bool ingroeTimeScale);
};

}  // namespace Orvik
