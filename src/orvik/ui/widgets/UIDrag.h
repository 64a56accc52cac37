#pragma once

#include "orvik/core/MessageMgr.h"
#include "orvik/ui/Updatable.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/graphics/Image.h"

namespace Orvik {

class UIDragGroup;

// An image that the first finger picks up and carries. Its press and its release are sent with Param and itself.
class UIDrag : public Updatable<UI::Image>, public UI::IPointerDownHandler, public UI::IPointerUpHandler {
public:
    static void Describe(Fields<UIDrag>& fields);

    // Its text form becomes Param. Nothing is ignored.
    void SetValue(const Value& value) override;
    // The group that is asked what it was dropped on.
    void SetDragGroup(UIDragGroup* group);

    void OnPointerDown(UI::PointerEventData& event) override;
    void OnPointerUp(UI::PointerEventData& event) override;

    // Whether it can be dropped on others, and they on it.
    bool Active = true;
    // Whether it goes back to where it was picked up.
    bool AutoBack = true;
    std::string EventListener = kLuaEventMsg;
    std::string EventPressDown;
    std::string EventPressUp;
    std::string Param;
    // For scripts to keep.
    float DragZoom = 1;

private:
    void Update() override;
    void LetGo();

    Handle<UIDragGroup> mDragGroup;
    Vector3 mSourcePosition;
    bool mIsDragging = false;
};

// Drags under one parent that can be dropped on each other. A drop is sent with its source and its target.
class UIDragGroup : public Updatable<ScriptComponent>, public IReset {
public:
    static void Describe(Fields<UIDragGroup>& fields);

    // That makes it a target; it becomes a source by its SetDragGroup.
    void Add(UIDrag* drag);
    void SetValue(const Value& value) override { Add(value.As<UIDrag>()); }
    void Remove(UIDrag* drag);
    // Leaves the authored members.
    void OnReset() override;

    // Reports the first member that the middle of `target` would lie on at that position.
    void UpdateCollision(UIDrag& target, Vector2 anchoredPosition);

    std::string EventListener = kLuaEventMsg;
    std::string EventDragTrigger;
    std::vector<Handle<UIDrag>> ListUIDrag;

protected:
    void Awake() override;

private:
    size_t& AuthoredCount();
    void sendEventMessage(UIDrag& source, UIDrag& target) const;

    std::optional<size_t> mPtrSource;
};

}  // namespace Orvik
