#pragma once

#include "platform/engine/graphics/Texture2D.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoDecoders.h"
#include "platform/engine/scene/Event.h"

namespace Engine {

// Plays a clip once into a texture, in unscaled time, with its sound through an audio source. It stops when it is
// disabled, and waits while the application is paused. Its events come from its Update.
class VideoPlayer : public Behaviour {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoClip* Clip() const { return mClip; }
    // Another clip stops the player.
    void SetClip(VideoClip* clip);

    // Gets the first picture ready by the next frame.
    void Prepare();
    bool IsPrepared() const { return mState == State::Prepared || mState == State::Playing; }

    // Prepares first when it has to.
    void Play();
    bool IsPlaying() const { return mState == State::Playing; }
    // It is no longer prepared afterwards. The texture keeps its picture.
    void Stop();

    // Always the same one; black until the first clip is prepared.
    Texture2D& GetTexture() const { return *mTexture; }

    // Plays whenever it is enabled.
    bool playOnAwake = false;
    // Without one the video is silent.
    Handle<AudioSource> audioSource;

    Event<> onPrepared;
    // The player has stopped by the time of these two. An error is not an end.
    Event<> onEnd;
    Event<const std::string&> onError;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool /*paused*/) override { mSkipsStep = true; }

private:
    enum class State { Stopped, Preparing, PreparingToPlay, Prepared, Playing };

    void Update() override;
    void FinishPreparing();
    void Advance();
    // False when it has failed, and said so.
    bool ShowPicture();

    Ref<VideoClip> mClip;
    Ref<Texture2D> mTexture = New<Texture2D>(Picture(1, 1, Color::Black()));
    std::unique_ptr<PictureDecoder> mDecoder;
    State mState = State::Stopped;
    double mTime = 0;
    // The frame after a pause is as long as the pause.
    bool mSkipsStep = false;
    Handle<AudioSource> mSounding;
};

}  // namespace Engine
