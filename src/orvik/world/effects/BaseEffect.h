#pragma once

#include "orvik/core/Lifecycle.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Component.h"

namespace Orvik {

// One working part of an effect, a "player". It turns time into a progress from 0 to 1, after a delay, and hands that
// to onRun. Reaching the end is no stop: onStop comes only from Stop.
class BaseEffect : public Object, public IRunable {
public:
    enum class EffectModeType { Once, Loop, PingPong };

    static void Describe(Fields<BaseEffect>& fields);

    void Init() { onInit(); }
    void Play();
    // Rewinds, and neither starts nor ends.
    void Reset();
    void Stop();
    void Resize(float size) { onResize(size); }
    void Dispose() { onDispose(); }
    void Run(float deltaTime, float unscaleDeltaTime) override;

    bool IsOver() const { return mIsOver; }
    bool IsPlaying() const { return mIsPlaying; }
    float Porgress() const { return mPorgress; }

    std::string name = "effect";
    EffectModeType modeType = EffectModeType::Once;
    // Seconds. A loop waits the delay before every cycle.
    float duration = 2;
    float delay = 0;
    bool ingoreTimeScale = false;

protected:
    virtual void onInit() {}
    virtual void onResize(float /*size*/) {}
    virtual void onPlaying() {}
    virtual void onStop() {}
    virtual void onRun(float /*progress*/) {}
    virtual void onDispose() {}

private:
    void ReachEnd();
    void SetPlaying(bool playing);

    bool mIsOver = false;
    bool mIsPlaying = false;
    float mCurrentDelay = 0;
    float mCurrentDuration = 0;
    // 1 forward, -1 backward.
    float mRiseSide = 1;
    float mPorgress = 0;
};

inline EnumNames<BaseEffect::EffectModeType> NamesOf(BaseEffect::EffectModeType) {
    using enum BaseEffect::EffectModeType;
    return {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}};
}

}  // namespace Orvik
