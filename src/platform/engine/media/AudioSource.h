#pragma once

#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/Voice.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// Plays one sound at a time, equally loud wherever its object is. It falls silent when it is disabled, and waits while
// the application is paused. The time scale does not touch it.
class AudioSource : public Behaviour {
public:
    static void Describe(Fields<AudioSource>& fields);

    // The clip, from its start. Nothing changes without one.
    void Play();
    // Sound from elsewhere, such as a video's.
    void PlayStream(Ref<SoundStream> stream);
    void Stop() { mVoice = nullptr; }
    bool IsPlaying() const { return mVoice && mVoice->IsPlaying(); }

    // From 0 to 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop);

    Ref<AudioClip> clip;
    // Plays whenever it is enabled.
    bool playOnAwake = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    Ref<Voice> mVoice;
    float mVolume = 1;
    bool mLoop = false;
};

}  // namespace Engine
