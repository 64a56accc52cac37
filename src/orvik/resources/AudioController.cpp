/*
 * Plays one audio source and scales its loudness. Awake notes the source's authored volume, and
 * SetVolume multiplies it by a factor, so a factor of 1 means the authored level. A smooth change
 * stores a fade that Update feeds to SetVolume step by step until it ends.
 */
#include "orvik/resources/AudioController.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<AudioController> kAudioController;

void AudioController::Describe(Fields<AudioController>& fields) {
    fields.Base<BaseController>();
    fields("Audio", &AudioController::Audio)("Type", &AudioController::Type);
    fields("PlayMode", &AudioController::PlayMode)("IsMutil", &AudioController::IsMutil);
}

void AudioController::Awake() {
    // Has to run before the first SetVolume, which overwrites the level read here.
    if (Audio) mSourceVolume = Audio->Volume();
}

void AudioController::Start() {
    if (!Audio) {
        Debugger::Error(
            fmt::format("AudioController[{}] counld not have AudioSource,the audio will not be played", Name()));
    } else if (!Audio->clip) {
        Debugger::Warn(fmt::format("AudioClip is missing in AudioController[{}],the audio will not be played", Name()));
    } else {
        Audio->SetLoop(PlayMode == LOOP);
    }
}

void AudioController::Update() {
    if (!mFade) return;
    mFade->elapsed += Time::DeltaTime();
    // A duration of zero or less ends the fade at once and avoids the division. From 1 to 0.5 over
    // 2 seconds, 1 second in gives k = 0.5 and a factor of 0.75.
    const float k = mFade->duration > 0 ? Clamp01(mFade->elapsed / mFade->duration) : 1;
    SetVolume(Lerp(mFade->from, mFade->to, k));
    if (k == 1) mFade.reset();
}

void AudioController::Play() {
    if (!Audio) return;
    if (!Audio->clip) {
        Debugger::Error(fmt::format("AudioController[{}] has no AudioClip,Play Failed", Audio->Name()));
    } else if (!Audio->clip->IsAlive()) {
        Debugger::Warn(fmt::format("Audio Clip[{}] AudioDataLoadState.Failed", Name()));
    } else {
        Audio->Play();
    }
}

void AudioController::Stop() {
    if (Audio) Audio->Stop();
}

void AudioController::Reset() {
    if (Audio) Audio->SetVolume(1);
    Stop();
}

void AudioController::SetVolume(float volume) {
    if (!Audio) return;
    mVolume = std::abs(volume);
    Audio->SetVolume(mVolume * mSourceVolume);
}

}  // namespace Orvik
