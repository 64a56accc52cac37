#pragma once

#include <map>

#include "orvik/core/GameMain.h"
#include "orvik/core/Polater.h"

namespace Orvik {

class AudioController;

// Plays sounds and music by asset name: templates with an AudioController. Each plays at its type's volume times the
// master volume. What has stopped stays at hand until the next recovery pass. Main thread only.
class AudioMgr : public Object, public IManager, public IRunable {
public:
    static AudioMgr& GetInstance();

    // The first time, it starts a frame later. An empty name does nothing.
    void Play(const std::string& audioName);
    // Names separated by ";".
    void BatchPlay(const std::string& batchName);
    // Does not reach the playing copies of a multi-copy sound.
    void Stop(const std::string& audioName);

    void SetTypeVolume(const std::string& type, float volume);
    // The master volume, from 0 to 1.
    void SetVolume(float volume);
    // Over `smooth` seconds of real time.
    void SetVolume(float volume, float smooth);
    // One sound's own factor, over `smooth` seconds of game time. The fade runs on to its target, over a volume that is
    // set meanwhile.
    void SetSPVolume(const std::string& audioName, float volume, float smooth);

    // Hands what is not playing to the release pool.
    void ClearUeslessAduio();

    void OnStart() override;
    void OnApplicationFocus() {}
    void Run(float deltaTime, float unscaleDeltaTime) override;
    std::string ToString() const override;

    // Seconds of real time between two recovery passes.
    float TimeReleaseUselessAudio = 30;

private:
    std::vector<Handle<AudioController>> Controllers() const;
    AudioController* Find(const std::string& audioName) const;
    void OnLoaded(const Value& loaded);
    void Start(AudioController& controller);
    float VolumeOf(const AudioController& controller);

    std::vector<Handle<AudioController>> mListAudios;
    std::map<std::string, float> mDicAudioTypeVolume;
    float mVolume = 1;
    float mCurrentReleaseTime = 0;
    Polater mPloatVolume;
    Handle<SceneObject> mRoot;
};

}  // namespace Orvik
