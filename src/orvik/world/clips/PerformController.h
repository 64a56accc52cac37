#pragma once

#include "orvik/world/clips/TimelineClips.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

class AvatarController;

// Plays any number of its performances at once, each on a copy of the authored clip. Scripts hear
// "E_AVATAR_ACTION_EVENT" with each event's type and parameter, and the avatar and number that were given to Play.
// An event may call Play and Stop.
class PerformController : public ScriptComponent {
public:
    static void Describe(Fields<PerformController>& fields);

    // An unknown name is a warning. What an event starts takes its first step in the same frame, within a limit.
    void Play(const std::string& performName, AvatarController* avatarController, int paramID = 0);
    // Ends them all. No event follows.
    void Stop();

    // Zero, and empty, for an unknown name.
    float GetPerformLength(const std::string& performName) const;
    std::string GetPerformExtendParam(const std::string& performName) const;
    // Those lines of the events' parameters that hold "efx", each followed by ";".
    std::string GetPerformEfxSub(const std::string& performName) const;
    const std::vector<Ref<PerformClip>>& ListPerformClips() const { return mListPerformClips; }

private:
    void Update() override;
    void OnDestroy() override { Stop(); }
    static void ExcuteActionClipEvent(IClip& clip, const std::string& type, const std::string& param);

    std::vector<Ref<PerformClip>> mListPerformClips;
    std::vector<Ref<PerformClip>> mListPlayQueue;
    // Where the frame's walk goes on.
    size_t mNext = 0;
    const DelegateClipEventExcute mEventReceiver = &ExcuteActionClipEvent;
};

}  // namespace Orvik
