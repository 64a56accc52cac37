/*
 * Steps a video through its states, one Update at a time. Prepare and Play only note what is
 * wanted; the next Update opens the decoder, shows the first picture and, if asked, starts the
 * clock and the sound. From then on Advance moves `mTime`, and ShowPicture brings the texture up
 * to it. Failures while showing a picture and the end of the clip both go through Stop before
 * their event.
 */
#include "platform/engine/media/VideoPlayer.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<VideoPlayer> kVideoPlayer;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Base<Behaviour>();
    fields("clip", &VideoPlayer::mClip)("playOnAwake", &VideoPlayer::playOnAwake);
    fields("audioSource", &VideoPlayer::audioSource);
}

void VideoPlayer::SetClip(VideoClip* clip) {
    if (clip != mClip.Get()) Stop();
    mClip = clip;
}

void VideoPlayer::Prepare() {
    if (mState == State::Stopped) mState = State::Preparing;
}

void VideoPlayer::Play() {
    // Unprepared, it only leaves a request, and FinishPreparing calls again. While playing, it
    // does nothing.
    if (!IsPrepared()) mState = State::PreparingToPlay;
    if (mState != State::Prepared) return;
    mState = State::Playing;
    const Ref<SoundStream> sound = audioSource ? OpenSound(*mClip) : nullptr;
    if (!sound) return;
    mSounding = audioSource;
    mSounding->PlayStream(sound);
}

void VideoPlayer::Stop() {
    // The source that was given the sound, even if `audioSource` has been changed since.
    if (AudioSource* source = std::exchange(mSounding, {})) source->Stop();
    mState = State::Stopped;
    mDecoder = nullptr;
    mTime = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && mClip) Play();
}

void VideoPlayer::Update() {
    // During the pause the mark is not touched, so it is the first Update afterwards that uses it
    // up.
    if (Application::IsPaused() || std::exchange(mSkipsStep, false)) return;
    if (mState == State::Playing) return Advance();
    if (mState == State::Preparing || mState == State::PreparingToPlay) FinishPreparing();
}

void VideoPlayer::FinishPreparing() {
    if (!ShowPicture()) return;
    mTexture->SetWrapMode(TextureWrapMode::Clamp);
    // The state has to be Prepared before Play is called, or Play would only leave another
    // request.
    if (std::exchange(mState, State::Prepared) == State::PreparingToPlay) Play();
    onPrepared.Invoke();
}

void VideoPlayer::Advance() {
    mTime += Time::UnscaledDeltaTime();
    // After a failure the decoder is gone, so its length may be asked only if ShowPicture
    // succeeded.
    if (!ShowPicture() || mTime < mDecoder->Length()) return;
    // Stopped before the event, so that a listener can call Play again without its request being
    // undone.
    Stop();
    onEnd.Invoke();
}

bool VideoPlayer::ShowPicture() {
    // Carries the message out of the handler, so that listeners run outside it and what they throw
    // or start is not mixed up with this error.
    std::string complaint;
    try {
        if (!Runtime::IsAlive(mClip)) throw Error("there is no clip to play");
        if (!mDecoder) mDecoder = PictureDecoder::Open(*mClip);
        if (mDecoder->AdvanceTo(mTime, mTexture->GetPicture())) mTexture->Apply();
        return true;
    } catch (const Error& error) {
        complaint = error.what();
    }
    Stop();
    onError.Invoke(complaint);
    return false;
}

}  // namespace Engine
