/*
 * Starts a clip by a cross-fade and, on request, moves it by a clock of its own. CrossFade takes
 * hold of the clip's state and starts the clock, OnUpdate writes the state's normalized time and
 * samples the pose, and ReachEnd goes by the wrap mode. Until a CrossFade has succeeded, OnUpdate
 * has no state to move.
 */
#include "orvik/world/effects/AnimationAssister.h"

namespace Orvik {

void AnimationAssister::Play(Animation* animation, const std::string& clipName, float lenght, bool ignoreTimeScale) {
    CrossFade(animation, clipName, lenght, 0, ignoreTimeScale);
}

void AnimationAssister::CrossFade(Animation* animation, const std::string& clipName, float lenght, float fadeLenght,
                                  bool ignoreTimeScale) {
    if (!animation || !animation->CrossFade(clipName, fadeLenght)) return;
    m_currState = animation->GetState(clipName);
    // A clock left running for the previous clip must not drive this one.
    m_isPlaying = false;
    if (ignoreTimeScale) StartClock(lenght);
}

void AnimationAssister::Continue(Animation* animation, const std::string& clipName) {
    if (!animation) return;
    // The elapsed time is kept, so the clock goes on from where Stop left it.
    m_isPlaying = true;
    animation->Play(clipName);
}

void AnimationAssister::Stop(Animation* animation, const std::string& clipName) {
    m_isPlaying = false;
    if (animation) animation->Stop(clipName);
}

void AnimationAssister::OnUpdate(Animation* animation, float realDelta) {
    if (!m_isPlaying || !animation || !m_currState) return;
    m_progressTime += realDelta;
    const float progress = m_realLenght > 0 ? m_progressTime / m_realLenght : 1;
    // After 1.5 of 2 seconds this is 0.75 forward and 0.25 in reverse.
    m_currState->SetNormalizedTime(m_inReversePlaying ? 1 - progress : progress);
    animation->Sample();
    if (m_progressTime >= m_realLenght) ReachEnd();
}

void AnimationAssister::StartClock(float lenght) {
    m_isPlaying = true;
    m_inReversePlaying = false;
    m_progressTime = 0;
    m_realLenght = lenght;
}

void AnimationAssister::ReachEnd() {
    // ClampForever matches no branch below, so its clock keeps running past the end.
    const WrapMode mode = m_currState->wrapMode;
    if (mode == WrapMode::PingPong) m_inReversePlaying = !m_inReversePlaying;
    if (mode == WrapMode::PingPong || mode == WrapMode::Loop) {
        m_progressTime = 0;
    } else if (mode != WrapMode::ClampForever) {
        m_isPlaying = false;
    }
}

}  // namespace Orvik
