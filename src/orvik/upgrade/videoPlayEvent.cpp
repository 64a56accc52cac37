/*
 * Play shows the image, starts the timer for the skip button and runs StartPlay, a routine that
 * lifts the frame limit, prepares the clip and plays it into the image. The end of the video and a
 * message to EventListener both lead to SkipVideo, which closes the screen, sets isVideoOver and
 * puts the frame rate back.
 */
#include "orvik/upgrade/videoPlayEvent.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/upgrade/AppUpgradeMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

constexpr float kSecondsBeforeSkip = 5;

}  // namespace

const RegisterComponents<videoPlayEvent> kVideoPlayEvent;

void videoPlayEvent::Describe(Fields<videoPlayEvent>& fields) {
    fields.Base<ScriptComponent>()("skipButton", &videoPlayEvent::skipButton)("videoImage",
                                                                              &videoPlayEvent::videoImage);
    // The authored click finds SkipVideo by this text, so the two must change together.
    fields("EventListener", &videoPlayEvent::EventListener).Call("SkipVideo", &videoPlayEvent::SkipVideo);
}

void videoPlayEvent::Awake() {
    videoPlayer = GetComponent<VideoPlayer>();
    audioSource = GetComponent<AudioSource>();
}

void videoPlayEvent::Start() {
    MessageMgr::GetInstance().AddReceicer(EventListener, {this, &videoPlayEvent::OnSkip});
    ShowSkipButton(false);
    if (audioSource) audioSource->playOnAwake = false;
    // Play starts the player itself, once the clip is prepared.
    videoPlayer->playOnAwake = false;
    videoPlayer->onEnd.AddListener({this, &videoPlayEvent::EndReached});
    videoPlayer->onError.AddListener({this, &videoPlayEvent::ErrorReceived});
}

void videoPlayEvent::OnDestroy() {
    MessageMgr::GetInstance().RemoveReceicer(EventListener, {this, &videoPlayEvent::OnSkip});
    // The timer's delegate points at this object, so it must not outlive it.
    GameTimeMgr::GetInstance().Timers().Remove(timerId);
}

void videoPlayEvent::Play() {
    videoImage->sceneObject().SetActive(true);
    const DelegateMethod offerSkip(this, [](videoPlayEvent& self, const Value&) { self.ShowSkipButton(true); });
    timerId = GameTimeMgr::GetInstance().Timers().Add(kSecondsBeforeSkip, offerSkip, false);

    const Held<Object> asset = ResourceMgr::GetInstance().LoadObject("video_first_res");
    if (auto* clip = As<VideoClip>(asset.Get())) {
        Debugger::Log(clip->OriginalPath());
        StartRoutine(StartPlay(clip));
    }
}

// The clip is taken as a Ref by value: the routine goes on for many frames after Play has let go
// of its asset.
Routine videoPlayEvent::StartPlay(Ref<VideoClip> clip) {
    videoPlayer->audioSource = audioSource;
    SwitchFrameNoLimit(true);
    videoPlayer->SetClip(clip);
    if (!videoPlayer->IsPrepared()) {
        Debugger::Log("Preparing Video");
        videoPlayer->Prepare();
        while (!videoPlayer->IsPrepared()) co_await NextFrame();
        Debugger::Log("Done Preparing Video");
    }
    // The texture is fetched only after the wait above, when the player is prepared.
    videoImage->SetTexture(&videoPlayer->GetTexture());
    videoPlayer->Play();
    Debugger::Log("Playing Video");
    while (videoPlayer->IsPlaying()) co_await NextFrame();
    Debugger::Log("Done Playing Video");
}

// May run twice, say for a message and then the end of the video; the second run sets the same
// values again.
void videoPlayEvent::SkipVideo() {
    AppUpgradeMgr::GetInstance().UpgradeView().Display(false);
    AppUpgradeMgr::GetInstance().isVideoOver = true;
    if (videoImage) videoImage->sceneObject().SetActive(false);
    ShowSkipButton(false);
    SwitchFrameNoLimit(false);
}

// At 60 frames, true stores 60 and sets -1, and false sets 60 again. Without a true before it,
// false sets tempFrame's initial 30.
void videoPlayEvent::SwitchFrameNoLimit(bool noLimit) {
    if (noLimit) tempFrame = GameTimeMgr::FrameRate();
    GameTimeMgr::SetFrameRate(noLimit ? -1 : tempFrame);
}

void videoPlayEvent::ShowSkipButton(bool shown) const {
    if (skipButton) skipButton->SetActive(shown);
}

void videoPlayEvent::ErrorReceived(const std::string& message) {
    Debugger::Warn("[VideoPlayer] Play Movie Error: " + message);
}

void videoPlayEvent::OnSkip(const Value&, const Value&) {
    SkipVideo();
}

}  // namespace Orvik
