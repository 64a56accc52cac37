#pragma once

#include "orvik/core/BaseController.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/media/AudioSource.h"

namespace Orvik {

// Makes a template a sound or a piece of music for AudioMgr. A fault in the template is logged, and the sound is
// silent.
class AudioController : public BaseController {
public:
    enum AudioPlayMode { ONCE = 0, LOOP = 1 };

    static constexpr const char* TYPE_SOUND = "sound";
    static constexpr const char* TYPE_MUSIC = "music";

    static void Describe(Fields<AudioController>& fields);

    // From the start.
    void Play() override;
    void Stop() override;
    void Reset() override;
    bool IsPlaying() const { return Audio && Audio->IsPlaying(); }
    // In seconds.
    float Lenght() const { return Audio && Audio->clip ? Audio->clip->Length() : 0; }

    // A factor on the source's authored volume. Its sign is dropped.
    float Volume() const { return Audio ? mVolume : 1; }
    void SetVolume(float volume);
    // Over `smooth` seconds of game time.
    void SetSmoothVolume(float target, float smooth) { mFade = Fade{mVolume, target, smooth}; }

    Handle<AudioSource> Audio;
    // Sounds of one type share a volume. Of any type but "sound", one plays at a time.
    std::string Type = TYPE_SOUND;
    AudioPlayMode PlayMode = ONCE;
    // Several copies may play at once.
    bool IsMutil = false;

private:
    struct Fade {
        float from, to, duration, elapsed = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    float mVolume = 1;
    float mSourceVolume = 1;
    std::optional<Fade> mFade;
};

inline EnumNames<AudioController::AudioPlayMode> NamesOf(AudioController::AudioPlayMode) {
    return {{"ONCE", AudioController::ONCE}, {"LOOP", AudioController::LOOP}};
}

}  // namespace Orvik
