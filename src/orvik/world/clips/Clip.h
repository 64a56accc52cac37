#pragma once

// What the action, performance and plot clips share: a timer, and events that fire as it passes them.

#include <string>
#include <vector>

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Component.h"

namespace Orvik {

struct ClipEvent {
    static void Describe(Fields<ClipEvent>& fields);

    // The clone has not fired.
    ClipEvent Clone() const { return {eventType, paramSet, triggerTime}; }

    std::string eventType = "Null";
    std::string paramSet;
    // A fraction of the clip's progress, not seconds.
    float triggerTime = 0;
    bool trigged = false;
};

class IClip : public Object {
public:
    virtual const std::string& Name() const = 0;
    virtual void SetName(const std::string& value) = 0;
    virtual std::vector<ClipEvent>& ClipEvents() = 0;
    // A clip of the same class, with default values.
    virtual Ref<IClip> New() const = 0;
    virtual Ref<IClip> Clone() const = 0;
};

using DelegateClipEventExcute = Delegate<void(IClip& clip, const std::string& type, const std::string& param)>;

// An event fires once a play, in the first step in which the progress is strictly beyond its trigger point; so one at
// 1 never does. Its receiver may reset, empty, stop or drop the clip; a stopped clip fires nothing more, not even in
// the step under way.
class Clip : public IClip {
public:
    static void Describe(Fields<Clip>& fields);

    const std::string& Name() const override { return name; }
    void SetName(const std::string& value) override { name = value; }
    std::vector<ClipEvent>& ClipEvents() override { return lstClipEvents; }

    float PlayedTime() const { return mPlayedTime; }
    // From 0 to 1.
    float PlayProgress() const { return mProgress; }
    bool IsOver() const { return mIsOver; }

    // Back to the start, with every event armed.
    virtual void Reset();
    // Reset, and over.
    void Stop();

    std::string name;
    // Seconds.
    float length = 0;
    std::string extendParam;
    std::vector<ClipEvent> lstClipEvents;

protected:
    // One frame of a clip that lasts `duration` seconds. The step after the one that reached the end only marks it as
    // over. Without a receiver no event fires.
    void Step(float deltaTime, float duration, const DelegateClipEventExcute& receiver);
    void MarkOver() { mIsOver = true; }
    // For Clone, on a copy: every event becomes a clone of itself.
    void ArmEvents();

private:
    void FireDueEvents(const DelegateClipEventExcute& receiver);

    float mPlayedTime = 0;
    float mProgress = 0;
    bool mIsOver = false;
};

// Hands a clip's event to the scripts, or drops it while they are not running.
void SendClipEvent(const char* eventKey, const Value::Array& arguments);

// With the type, the parameter text, the avatar and an integer.
inline constexpr const char* kAvatarActionEvent = "E_AVATAR_ACTION_EVENT";

}  // namespace Orvik
