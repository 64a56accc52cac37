#pragma once

#include "orvik/core/BaseController.h"
#include "platform/engine/assets/Data.h"

namespace Orvik {

// Moves a point in time through a pass of `duration` seconds, forward or in reverse, and tells its subclass how far it
// is. It advances while the component is enabled.
class TweenBase : public ScriptComponent, public IController {
public:
    enum class TweenModeType { Once, Loop, PingPong };

    static void Describe(Fields<TweenBase>& fields);

    void Init() override { onInit(); }
    // From the source. Ends a pause.
    void Play() override;
    // From the target. A pause lasts.
    void Reverse();
    // The callback gets the tween at the end of this Once pass and of every later one, until another replaces it.
    void PlayWithCallback(DelegateMethod eventOnFinish);
    void ReverseWithCallback(DelegateMethod eventOnFinish);
    // From wherever it is.
    void TweenToSource() { Head(true); }
    void TweenToTarget() { Head(false); }

    void Stop() override;
    void Pause() { mIsPause = true; }
    void Continue() { mIsPause = false; }
    // These show the end without starting or stopping anything.
    void SetToSource();
    void SetToTarget();
    // Back to the start of the pass and its delay, without showing it.
    void Reset() override;
    void Resize(float size) { onResize(size); }

    bool IsReverse() const { return mIsReverse; }
    // 0 at the source, 1 at the target. A pass of no duration is at the end that it was sent to, where the turns of a
    // ping-pong keep it.
    float Progress() const {
        if (duration == 0) return mIsSentToSource ? 0 : 1;
        return Clamp01(mCurrentDuration / duration);
    }

    TweenModeType modeType = TweenModeType::Once;
    bool IsPlayOnActive = true;
    float duration = 2;
    float delay = 0;
    bool ingoreTimeScale = false;

protected:
    void Awake() override { mIsOver = !IsPlayOnActive; }
    void OnEnable() override;

    virtual void onInit() {}
    virtual void onResize(float /*size*/) {}
    virtual void onPlaying() {}
    virtual void onStop() {}
    virtual void onRun(float /*progress*/) {}

    // Seconds into the pass.
    float mCurrentDuration = 0;

private:
    void Update() override;
    void Head(bool reverse);
    void BeginPass(bool reverse);
    void EndPass();

    bool mIsOver = true;
    bool mIsPause = false;
    bool mIsReverse = false;
    bool mIsSentToSource = false;
    float mCurrentDelay = 0;
    DelegateMethod mEventFinish;
};

inline EnumNames<TweenBase::TweenModeType> NamesOf(TweenBase::TweenModeType) {
    using enum TweenBase::TweenModeType;
    return {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}};
}

}  // namespace Orvik
