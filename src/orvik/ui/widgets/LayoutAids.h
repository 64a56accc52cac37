#pragma once

// Small components that place or size an element by another one. Scripts do not see them.

#include "orvik/core/Delegates.h"
#include "platform/canvas/layout/ContentSizeFitter.h"
#include "platform/engine/scene/Event.h"

namespace Orvik {

// Keeps the offset from its target that it had at the start.
class UIContentAligned : public ScriptComponent {
public:
    static void Describe(Fields<UIContentAligned>& fields);

    Handle<RectTransform> target;

protected:
    void Start() override;

private:
    void Update() override;

    Vector3 mOffset;
};

// A fitter that hands each fitted size, with a padding, on to another rectangle: the bubble around a text.
class UIContentSizeFitter : public UI::ContentSizeFitter {
public:
    static void Describe(Fields<UIContentSizeFitter>& fields);

    void Refresh() { OnEnable(); }

    Handle<RectTransform> AttachedTarget;
    Vector2 Padding;

protected:
    void OnFitted(int axis) override;
};

// Has a layout element ask for the height or the width of some content, within limits, and announces when the content
// crosses them. It starts as if the content were within.
class UILimitRect : public ScriptComponent {
public:
    enum class FitModeRect { None = 1, height, width };

    static void Describe(Fields<UILimitRect>& fields);

    FitModeRect mode = FitModeRect::height;
    // The least and the most.
    Vector2 limitRect{300, 600};
    Handle<RectTransform> content;
    Handle<UI::LayoutElement> element;
    Event<> lessMinEventHandle;
    Event<> normalEventHandle;
    Event<> overMaxEventHandle;

private:
    void Update() override;

    const Event<>* mLastAnnounced = &normalEventHandle;
};

inline EnumNames<UILimitRect::FitModeRect> NamesOf(UILimitRect::FitModeRect) {
    using enum UILimitRect::FitModeRect;
    return {{"None", None}, {"height", height}, {"width", width}};
}

}  // namespace Orvik
