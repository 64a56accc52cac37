/*
 * Holds an action's playing rules and moves its timer on. AvatarAction calls update once a frame
 * while the action is current; the base class's Step does the timing and fires the events.
 */
#include "orvik/world/avatar/ActionClip.h"

#include <algorithm>

#include "orvik/core/GameTimeMgr.h"
#include "platform/engine/assets/ParseEnum.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

void ActionClip::Describe(Fields<ActionClip>& fields) {
    fields.Base<Clip>();
    fields("clipName", &ActionClip::clipName)("wrapMode", &ActionClip::wrapMode)("crossMode", &ActionClip::crossMode);
    fields("speed", &ActionClip::speed)("fadeFactor", &ActionClip::fadeFactor);
    fields("ingoreTimeScale", &ActionClip::ingoreTimeScale);
}

ActionClip::ActionClip(std::string actionName, float clipLength) {
    name = std::move(actionName);
    length = clipLength;
}

// The events are armed on the copy, after its fields are filled.
Ref<ActionClip> ActionClip::clone() const {
    Ref<ActionClip> copy = Runtime::New<ActionClip>(*this);
    copy->ArmEvents();
    return copy;
}

// The time is a fraction of the action's length, not seconds.
float ActionClip::getClipEventTriggerTime(std::string_view type) const {
    const auto event = std::ranges::find(lstClipEvents, type, &ClipEvent::eventType);
    return event == lstClipEvents.end() ? 0 : event->triggerTime;
}

void ActionClip::setCrossMode(std::string_view mode) {
    crossMode = ParseEnum<CrossMode>(mode);
}

void ActionClip::setWrapMode(std::string_view mode) {
    wrapMode = ParseEnum<WrapMode>(mode);
}

void ActionClip::update(const DelegateClipEventExcute& receiver) {
    if (IsOver() || !IsActive) return;
    // This frame's time is not counted: the next frame steps from the start.
    if (wrapMode == WrapMode::Loop && PlayProgress() >= 1) return Reset();
    const float deltaTime = ingoreTimeScale ? GameTimeMgr::UnscaleDeltaTime() : GameTimeMgr::DeltaTime();
    // RealLength already holds the speed: length 2 at speed 2 runs for 1 second. With events off,
    // time still passes but there is no receiver.
    Step(deltaTime, RealLength(), IsActiveClipEvent ? receiver : nullptr);
}

}  // namespace Orvik
