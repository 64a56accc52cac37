/*
 * Plays audio templates by name and keeps the controllers it has started in one list. Play reuses
 * a listed controller that Find returns, or else asks ResourceMgr for an instance, which OnLoaded
 * puts under a common root, sets to its volume, lists and starts. Volume changes walk the same
 * list, while Run steps the master fade and hands idle controllers back to the resource pool.
 */
#include "orvik/resources/AudioMgr.h"

#include <fmt/core.h>

#include "orvik/core/GHelper.h"
#include "orvik/resources/AudioController.h"
#include "orvik/resources/ResourceMgr.h"

namespace Orvik {
namespace {

// Playing its name again needs another copy.
bool IsBusyCopy(const AudioController& controller) {
    // A playing copy of a multi-copy sound is passed over, so Play loads a further one. Music is
    // found even while it plays, and starts again instead.
    return controller.Type != AudioController::TYPE_MUSIC && controller.IsMutil && controller.IsPlaying();
}

}  // namespace

AudioMgr& AudioMgr::GetInstance() {
    static auto& instance = *new AudioMgr;
    return instance;
}

// Without those that were destroyed from outside, by a change of scene for one.
std::vector<Handle<AudioController>> AudioMgr::Controllers() const {
    std::vector<Handle<AudioController>> living = mListAudios;
    std::erase(living, nullptr);
    return living;
}

AudioController* AudioMgr::Find(const std::string& audioName) const {
    for (AudioController* controller : mListAudios) {
        if (controller && controller->Name() == audioName && !IsBusyCopy(*controller)) return controller;
    }
    return nullptr;
}

void AudioMgr::Play(const std::string& audioName) {
    if (audioName.empty()) return;
    if (AudioController* controller = Find(audioName)) return Start(*controller);
    ResourceMgr::GetInstance().AsynLoadObject(audioName, {this, &AudioMgr::OnLoaded});
}

void AudioMgr::OnLoaded(const Value& loaded) {
    auto* object = loaded.As<SceneObject>();
    if (!object) return;
    // The handle turns null when the root is destroyed with its scene, so a new root is made.
    if (!mRoot) mRoot = ResourceMgr::CreateSceneObject("Wav_Root");
    object->transform().SetParent(&mRoot->transform());

    auto* controller = object->GetComponent<AudioController>();
    if (!controller) return;
    // A controller from the pool may still have the factor of its last use.
    controller->SetVolume(VolumeOf(*controller));
    mListAudios.emplace_back(controller);
    Start(*controller);
}

void AudioMgr::Start(AudioController& controller) {
    if (controller.Type != AudioController::TYPE_SOUND) {
        // May stop the controller itself too, which is why Play comes after the loop.
        for (AudioController* other : Controllers()) {
            if (other->Type == controller.Type) other->Stop();
        }
    }
    controller.Play();
}

void AudioMgr::BatchPlay(const std::string& batchName) {
    for (const std::string& name : GHelper::SplitString(batchName, ';')) Play(name);
}

void AudioMgr::Stop(const std::string& audioName) {
    if (audioName.empty()) return;
    if (AudioController* controller = Find(audioName)) controller->Stop();
}

float AudioMgr::VolumeOf(const AudioController& controller) {
    // A type seen for the first time gets 1. A type volume of 0.5 under a master volume of 0.8
    // gives 0.4.
    return mDicAudioTypeVolume.try_emplace(controller.Type, 1).first->second * mVolume;
}

void AudioMgr::SetTypeVolume(const std::string& type, float volume) {
    mDicAudioTypeVolume[type] = volume;
    for (AudioController* controller : Controllers()) {
        if (controller->Type == type) controller->SetVolume(VolumeOf(*controller));
    }
}

void AudioMgr::SetVolume(float volume) {
    if (volume == mVolume) return;
    mVolume = Clamp01(volume);
    for (AudioController* controller : Controllers()) controller->SetVolume(VolumeOf(*controller));
}

void AudioMgr::SetVolume(float volume, float smooth) {
    // The start is captured once, because the steps change mVolume. From 1 to 0, k = 0.25 gives
    // 0.75.
    const auto step = [from = mVolume, volume](AudioMgr& self, float k) { self.SetVolume(Lerp(from, volume, k)); };
    mPloatVolume.Reset(smooth, true, {}, {this, step}, {});
}

void AudioMgr::SetSPVolume(const std::string& audioName, float volume, float smooth) {
    AudioController* controller = Find(audioName);
    if (!controller) return;
    const float target = VolumeOf(*controller) * volume;
    if (controller->Volume() != target) controller->SetSmoothVolume(target, smooth);
}

void AudioMgr::ClearUeslessAduio() {
    for (const Handle<AudioController>& controller : Controllers()) {
        // Recover calls out, so an earlier round may have destroyed this one.
        if (!controller || controller->IsPlaying()) continue;
        // Unlisted before it is parked, since OnLoaded lists it again when the pool gives it back.
        // The loop walks a copy, so erasing here does not disturb it.
        std::erase(mListAudios, controller);
        ResourceMgr::GetInstance().Recover(&controller->sceneObject());
    }
    mListAudios = Controllers();
}

void AudioMgr::OnStart() {
    GameMain::Runables().Add(this);
}

void AudioMgr::Run(float deltaTime, float unscaleDeltaTime) {
    if (GHelper::TickTime(mCurrentReleaseTime, TimeReleaseUselessAudio, unscaleDeltaTime)) ClearUeslessAduio();
    mPloatVolume.Run(deltaTime, unscaleDeltaTime);
}

std::string AudioMgr::ToString() const {
    const auto controllers = Controllers();
    std::string text = fmt::format("AudioMgr  count:{} \n", controllers.size());
    for (const AudioController* controller : controllers) {
        text += fmt::format("\t {}  | type:{}  |  state:{}\n", controller->Name(), controller->Type,
                            ToText(controller->IsPlaying()));
    }
    return text;
}

}  // namespace Orvik
