#pragma once

// The tweens that scripts reach by update key.

#include "orvik/ui/Updatable.h"
#include "orvik/ui/tweens/TransformTweens.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/canvas/graphics/Image.h"

namespace Orvik {

// A tween that a value starts: true forward, false in reverse. Nothing is ignored; any other value is an error.
template <class Tween>
class SwitchedTween : public Updatable<Tween> {
public:
    void SetValue(const Value& value) override {
        if (!value.IsNull()) BoolOf(value) ? this->Play() : this->Reverse();
    }
};

class UITweenEuler : public SwitchedTween<TweenEuler> {};

class UITweenScale : public SwitchedTween<TweenScale> {};

// Moves the anchored position, unless it works in world space.
class UITweenPosition : public SwitchedTween<TweenPosition> {
protected:
    void onPlaying() override;
    void Show(Vector3 position) override;
};

// x is the width and y the height.
class UITweenSize : public SwitchedTween<ValueTween<Vector3>> {
protected:
    void Show(Vector3 size) override { rectTransform().SetSizeDelta(size); }
};

// Tweens the colours of the graphics that Init has collected. Before that it has none, and changes nothing.
template <class T>
class GraphicTween : public Updatable<ValueTween<T>> {
public:
    static void Describe(Fields<GraphicTween>& fields) {
        fields.template Base<Updatable<ValueTween<T>>>();
        fields("EffectChild", &GraphicTween::EffectChild)("ImageOnly", &GraphicTween::ImageOnly);
        fields("IncludeUnActive", &GraphicTween::IncludeUnActive)("mListGraphic", &GraphicTween::ListGraphic);
    }

    // The seconds into the pass, which a running tween shows at its next step. Anything but a number is an error.
    void SetValue(const Value& value) override {
        this->mCurrentDuration = Clamp(static_cast<float>(NumberOf(value)), 0.f, this->duration);
    }

    bool EffectChild = false;
    bool ImageOnly = true;
    bool IncludeUnActive = false;
    std::vector<Handle<UI::Graphic>> ListGraphic;

protected:
    virtual Color Recolored(Color present, T value) const = 0;

    void onInit() override {
        using enum SceneObject::Search;
        const SceneObject& object = this->sceneObject();
        ListGraphic = EffectChild
                          ? object.GetComponentsInChildren<UI::Graphic>(IncludeUnActive ? IncludeInactive : ActiveOnly)
                          : object.GetComponents<UI::Graphic>();
        if (ImageOnly) std::erase_if(ListGraphic, [](UI::Graphic* graphic) { return !As<UI::Image>(graphic); });
    }

    // The start is shown as it is, and only the way there is held to an alpha from 0 to 1.
    void onPlaying() override { Paint(this->StartValue(), false); }
    void Show(T value) override { Paint(value, true); }

private:
    void Paint(T value, bool clampAlpha) {
        for (UI::Graphic* graphic : ListGraphic) {
            if (!graphic) continue;
            const Color color = Recolored(graphic->GetColor(), value);
            graphic->SetColor(clampAlpha ? color.WithAlpha(Clamp01(color.a)) : color);
        }
    }
};

class UITweenAlpha : public GraphicTween<float> {
public:
    UITweenAlpha() { target = 1; }

protected:
    Color Recolored(Color present, float alpha) const override { return present.WithAlpha(alpha); }
};

class UITweenColor : public GraphicTween<Color> {
public:
    UITweenColor() { source = target = Color::White(); }

protected:
    Color Recolored(Color /*present*/, Color color) const override { return color; }
};

}  // namespace Orvik
