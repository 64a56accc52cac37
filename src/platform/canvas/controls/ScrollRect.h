#pragma once

#include <optional>

#include "platform/canvas/UIBehaviour.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Event.h"

namespace Engine::UI {

enum class MovementType { Unrestricted, Elastic, Clamped };

inline EnumNames<MovementType> NamesOf(MovementType) {
    using enum MovementType;
    return {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

// Lets a finger move its content behind a viewport, and lets it coast afterwards, in unscaled time. It cuts nothing
// off: that takes a RectMask.
class ScrollRect : public UIBehaviour, public IDragHandler {
public:
    static void Describe(Fields<ScrollRect>& fields);

    // Units a second.
    Vector2 Velocity() const { return mVelocity; }
    void SetVelocity(Vector2 velocity);
    void StopMovement() { mVelocity = {}; }

    // (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    void OnInitializePotentialDrag(PointerEventData& /*event*/) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Handle<RectTransform> content;
    // Without one, its own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // About the seconds that it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The part of the speed that is left after a second.
    float decelerationRate = 0.135f;
    // With the normalized position.
    Event<Vector2> onValueChanged;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Whether the content coasts, and springs back within its limits, while no finger holds it. A subclass that puts
    // the content in place itself may say no meanwhile.
    virtual bool LetsCoast() const { return true; }

private:
    // The anchored positions between which the content covers the view.
    struct Range {
        Vector2 min, max;
    };

    const RectTransform& View() const { return viewport ? *viewport : rectTransform(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Range Limits() const;
    std::optional<Vector2> FingerAt(const PointerEventData& event, Vector2 screenPoint) const;
    // Where the content stands for the finger at that point of the view, within its movement type.
    Vector2 Following(Vector2 finger) const;
    // Blends the speed of the content in this frame into its velocity.
    void MeasureSpeed();
    float Restrain(int axis, float position, const Range& limits) const;
    float Coast(int axis, float position, const Range& limits, float seconds);
    void ScrollTo(int axis, float normalized);

    Vector2 mVelocity;
    // The finger that drags.
    std::optional<int> mFinger;
    Vector2 mFingerStart;
    Vector2 mContentStart;
    // Where the content stood when the last frame ended.
    Vector2 mLastPosition;
    // What the speed of this frame is measured from: mLastPosition, but in the frame in which a drag begins, where the
    // finger of the frame before would have put the content.
    Vector2 mMeasuredFrom;
};

}  // namespace Engine::UI
