#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/animation/Animation.h"

namespace Orvik {

// Drives one clip of an Animation by a clock of its own, so that it moves while the game's time stands still.
// Without the component or the clip, nothing happens.
class AnimationAssister {
public:
    // With `ignoreTimeScale` the clip takes `lenght` seconds of OnUpdate's time; without, it is merely played.
    void Play(Animation* animation, const std::string& clipName, float lenght, bool ignoreTimeScale);
    void CrossFade(Animation* animation, const std::string& clipName, float lenght, float fadeLenght,
                   bool ignoreTimeScale);
    void Continue(Animation* animation, const std::string& clipName);
    void Stop(Animation* animation, const std::string& clipName);

    // The owner calls this every frame, with real time.
    void OnUpdate(Animation* animation, float realDelta);
    void Release() { m_currState = nullptr; }

private:
    void StartClock(float lenght);
    void ReachEnd();

    bool m_isPlaying = false;
    bool m_inReversePlaying = false;
    float m_progressTime = 0;
    float m_realLenght = 1;
    Handle<AnimationState> m_currState;
};

}  // namespace Orvik
