#pragma once

#include "orvik/core/Delegates.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/engine/media/VideoPlayer.h"

namespace Orvik {

// Plays the intro video, the asset "video_first_res", inside the upgrade screen. Its object also carries a VideoPlayer
// and an AudioSource.
class videoPlayEvent : public ScriptComponent {
public:
    static void Describe(Fields<videoPlayEvent>& fields);

    // The skip button appears 5 seconds later, also when there is no video.
    void Play();
    Routine StartPlay(Ref<VideoClip> clip);
    // Hides the whole upgrade screen. The end of the video does the same.
    void SkipVideo();
    void SwitchFrameNoLimit(bool noLimit);

    // Its authored click should call SkipVideo.
    Handle<SceneObject> skipButton;
    Handle<UI::RawImage> videoImage;
    // Any message to this receiver skips the video.
    std::string EventListener = "E_GAME_VIDEO_PLAY";

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSkipButton(bool shown) const;
    void EndReached() { SkipVideo(); }
    void ErrorReceived(const std::string& message);
    void OnSkip(const Value& eventkey, const Value& param);

    Handle<VideoPlayer> videoPlayer;
    Handle<AudioSource> audioSource;
    int timerId = 0;
    int tempFrame = 30;
};

}  // namespace Orvik
