/*
 * Follows fingers from press to release and turns their touches into calls on handlers.
 * ProcessTouches passes a touch to the finger with its id, which ray-casts and, at the press,
 * settles which objects take part; the later events go to those, wherever the finger has moved.
 * The fingers and the selected object are shared by all callers. A press may clear the selection,
 * and does so before its own handlers run, so that one of them can select anew.
 */
#include "platform/canvas/events/EventSystem.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/Input.h"

namespace Engine::UI {
namespace {

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    // The object itself comes first, then its parents. One whose handler is disabled is passed
    // over, and the search goes on above it.
    for (Transform* at = object ? &object->transform() : nullptr; at; at = at->Parent()) {
        if (EnabledComponent<Handler>(at->sceneObject())) return &at->sceneObject();
    }
    return nullptr;
}

// Data is deduced from the handler's signature alone, so the event may also be of a type derived
// from it.
template <class Handler, class Data>
void Send(const SceneObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
    if (!object) return;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
        auto* handler = As<Handler>(behaviour);
        // Tested just before each call: a component that an earlier handler switched off hears
        // nothing.
        if (handler && behaviour->IsActiveAndEnabled()) Log::Guard([&] { (handler->*handle)(event); });
    }
}

class Finger {
public:
    explicit Finger(int id) { mEvent->pointerId = id; }

    int Id() const { return mEvent->pointerId; }
    bool IsOverUI() const { return mIsOverUI; }
    bool HasLifted() const { return mHasLifted; }

    void Follow(const Touch& touch) {
        // A resting finger keeps its last answer, so a graphic that appears beneath it does not
        // count until the finger moves or lifts.
        if (touch.phase == TouchPhase::Stationary) return;
        mEvent->position = touch.position;
        mEvent->delta = touch.deltaPosition;
        mEvent->used = false;
        const RaycastResult hit = Uppermost(touch.position);
        mIsOverUI = hit.object;

        if (touch.phase == TouchPhase::Began) return Press(hit);
        if (touch.deltaPosition != Vector2()) Move();
        // A touch that is over without having ended properly passes no object: the press and the
        // drag are still closed, but nothing is clicked.
        if (touch.IsOver()) Lift(touch.phase == TouchPhase::Ended ? hit.object : nullptr);
    }

private:
    static RaycastResult Uppermost(Vector2 position) {
        static auto& hits = *new std::vector<RaycastResult>;
        EventSystem::RaycastAll(position, hits);
        return hits.empty() ? RaycastResult() : hits.front();
    }

    void Press(const RaycastResult& hit) {
        mEvent->pressPosition = mEvent->position;
        mEvent->pressCamera = hit.camera;
        mClicked = NearestWith<IPointerClickHandler>(hit.object);
        mPressed = NearestWith<IPointerDownHandler>(hit.object);
        // Something that can only be clicked still counts as pressed, and Lift then sees one
        // object in both roles and clicks it once.
        if (!mPressed) mPressed = mClicked;
        mDragged = NearestWith<IDragHandler>(hit.object);
        // From canvas units to screen pixels: at a scale factor of 2, the threshold of 10 becomes
        // 20 pixels. Each press makes a new Finger, so the factor is applied once.
        if (mDragged) mThreshold *= Canvas::Of(*hit.object)->ScaleFactor();

        if (NearestWith<ISelectHandler>(hit.object) != EventSystem::Selected()) EventSystem::Select(nullptr);
        Send(mPressed, &IPointerDownHandler::OnPointerDown, *mEvent);
        Send(mDragged, &IDragHandler::OnInitializePotentialDrag, *mEvent);
    }

    void Move() {
        if (!mDragged) return;
        if (!mEvent->dragging && glm::distance(mEvent->position, mEvent->pressPosition) >= mThreshold) BeginDrag();
        if (mEvent->dragging) Send(mDragged, &IDragHandler::OnDrag, *mEvent);
    }

    void BeginDrag() {
        mEvent->dragging = true;
        mClicked = nullptr;
        // Forgetting the pressed object keeps Lift from sending it a second OnPointerUp. If it is
        // also the dragged one, it stays pressed until the lift.
        if (mPressed != mDragged) Send(std::exchange(mPressed, nullptr), &IPointerUpHandler::OnPointerUp, *mEvent);
        Send(mDragged, &IDragHandler::OnBeginDrag, *mEvent);
    }

    void Lift(const Handle<SceneObject>& under) {
        mHasLifted = true;
        const auto isUnderFinger = [&](const SceneObject* object) {
            return object && under && !mEvent->dragging && under->transform().IsChildOf(object->transform());
        };
        // Both are settled before OnPointerUp goes out, since its handlers may move or destroy the
        // objects. A drag rules out both clicks.
        const bool clicks = isUnderFinger(mClicked), clicksPressed = mPressed != mClicked && isUnderFinger(mPressed);

        Send(mPressed, &IPointerUpHandler::OnPointerUp, *mEvent);
        if (clicks) Send(mClicked, &IPointerClickHandler::OnPointerClick, *mEvent);
        if (clicksPressed && !mEvent->used) Send(mPressed, &IPointerClickHandler::OnPointerClick, *mEvent);
        if (mEvent->dragging) Send(mDragged, &IDragHandler::OnEndDrag, *mEvent);
    }

    Ref<PointerEventData> mEvent = New<PointerEventData>();
    Handle<SceneObject> mPressed;
    Handle<SceneObject> mClicked;
    Handle<SceneObject> mDragged;
    float mThreshold = EventSystem::kDragThreshold;
    bool mIsOverUI = false;
    bool mHasLifted = false;
};

auto& fingers = *new std::vector<Finger>;
Handle<SceneObject> selected;

}  // namespace

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto finger = std::ranges::find(fingers, fingerId, &Finger::Id);
    return finger != fingers.end() && finger->IsOverUI();
}

SceneObject* EventSystem::Selected() {
    return selected;
}

void EventSystem::Select(SceneObject* object) {
    if (selected == object) return;
    const Ref<EventData> event = New<EventData>();
    // The new object is in place before OnDeselect runs, so a handler that asks for Selected()
    // there gets the new one.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect, *event);
    // The one that was left may have selected a third.
    if (selected == object) Send(object, &ISelectHandler::OnSelect, *event);
}

void EventSystem::ProcessTouches() {
    // Lifted fingers go at the start of the next call, not at the lift, so that IsPointerOverUI
    // can still answer for them during the rest of the frame.
    std::erase_if(fingers, [](const Finger& finger) { return finger.HasLifted(); });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) fingers.emplace_back(touch.fingerId);
        const auto finger = std::ranges::find(fingers, touch.fingerId, &Finger::Id);
        // A touch whose beginning was not seen here has no finger, and is ignored.
        if (finger != fingers.end()) finger->Follow(touch);
    }
}

}  // namespace Engine::UI
