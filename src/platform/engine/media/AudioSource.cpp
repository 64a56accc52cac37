/*
 * Lets a component hold one Voice at a time. Play opens the clip as a new stream, and PlayStream
 * replaces the voice with one for that stream. Volume and loop are kept here, so they outlast the
 * voice and apply to the next.
 */
#include "platform/engine/media/AudioSource.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<AudioSource> kAudioSource;

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Base<Behaviour>();
    fields("clip", &AudioSource::clip)("playOnAwake", &AudioSource::playOnAwake);
    fields("volume", &AudioSource::mVolume)("loop", &AudioSource::mLoop);
}

void AudioSource::Play() {
    if (Runtime::IsAlive(clip)) PlayStream(clip->Open());
}

void AudioSource::PlayStream(Ref<SoundStream> stream) {
    if (!IsActiveAndEnabled())
        return Log::Warning("The audio source of \"" + Name() + "\" is disabled, and cannot play");
    Stop();
    mVoice = New<Voice>(std::move(stream), mVolume, mLoop);
    // A new voice starts at once, and the pause was announced before it existed, so it has to be
    // told here.
    if (Application::IsPaused()) mVoice->SetPaused(true);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    if (mVoice) mVoice->SetVolume(mVolume);
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    if (mVoice) mVoice->SetLoop(loop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnApplicationPause(bool paused) {
    if (mVoice) mVoice->SetPaused(paused);
}

}  // namespace Engine
