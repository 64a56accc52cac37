/*
 * Advances a clip's timer and passes the events it has gone by to a receiver. Step moves the
 * progress and FireDueEvents compares it with each trigger point; the trigged flags keep an event
 * from firing twice until Reset arms it again.
 */
#include "orvik/world/clips/Clip.h"

#include "orvik/core/Ports.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields("eventType", &ClipEvent::eventType)("paramSet", &ClipEvent::paramSet);
    fields("triggerTime", &ClipEvent::triggerTime);
}

void Clip::Describe(Fields<Clip>& fields) {
    fields("name", &Clip::name)("length", &Clip::length)("extendParam", &Clip::extendParam);
    fields("lstClipEvents", &Clip::lstClipEvents);
}

void Clip::Reset() {
    mPlayedTime = mProgress = 0;
    mIsOver = false;
    ArmEvents();
}

void Clip::Stop() {
    Reset();
    // Has to follow Reset, which clears the flag.
    MarkOver();
}

void Clip::ArmEvents() {
    for (ClipEvent& event : lstClipEvents) event.trigged = false;
}

void Clip::Step(float deltaTime, float duration, const DelegateClipEventExcute& receiver) {
    if (mProgress >= 1) return MarkOver();
    mPlayedTime += deltaTime;
    // After 0.5 of 2 seconds the progress is 0.25; an event at 0.25 waits for the next step.
    mProgress = Clamp01(mPlayedTime / duration);
    if (receiver) FireDueEvents(receiver);
}

void Clip::FireDueEvents(const DelegateClipEventExcute& receiver) {
    // Keeps the clip alive if the receiver drops the last other reference.
    const Ref<Clip> running = this;
    // NOLINTNEXTLINE(modernize-loop-convert): the receiver may change the list.
    for (size_t i = 0; i < lstClipEvents.size() && !mIsOver; ++i) {
        ClipEvent& event = lstClipEvents[i];
        if (event.trigged || mProgress <= event.triggerTime) continue;
        // Marked before the call, so a receiver's Reset leaves it armed.
        event.trigged = true;
        // A copy, because a changed list could leave the reference dangling.
        const ClipEvent fired = event;
        receiver(*this, fired.eventType, fired.paramSet);
    }
}

void SendClipEvent(const char* eventKey, const Value::Array& arguments) {
    const Ports& ports = Ports::Get();
    if (ports.isLuaFrameworkInit()) ports.sendLuaEventMsg(eventKey, arguments);
}

}  // namespace Orvik
