#pragma once

#include "platform/engine/graphics/Camera.h"

namespace Engine::UI {

class EventData : public Object {
public:
    // Set by a handler that wants a click to go no further.
    bool used = false;
};

// One finger, from its press to its release; the mouse is finger 0, and there are no other buttons. Counted. Positions
// are screen pixels.
class PointerEventData : public EventData {
public:
    int pointerId = 0;
    Vector2 position;
    // Since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The camera through which the press hit.
    Handle<Camera> pressCamera;
    bool dragging = false;
};

// A component hears of touches by implementing these, while it is active and enabled. An event goes to the nearest
// object, from the graphic that was hit upwards, that has a handler for it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Goes to the object that was pressed, wherever the finger is by then; also when another object's drag takes over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// The finger went down and up over the object. Where the press went to an object further up, as with a caption on a
// button, that one gets the click too, unless it was used.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // At the press, before anyone knows whether a drag follows.
    virtual void OnInitializePotentialDrag(PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(EventData& event) = 0;
    virtual void OnDeselect(EventData& event) = 0;
};

}  // namespace Engine::UI
