#pragma once

#include "orvik/core/BaseController.h"
#include "orvik/world/effects/FXEffectDataSet.h"

namespace Orvik {

// The root of a visual effect. It runs the effect's players, can follow an object, and at the end of its life hands
// its object back to the release pool. However it ends, every player is stopped.
class FXController : public BaseController {
public:
    static void Describe(Fields<FXController>& fields);

    // From the start, and shows the object.
    void Play() override;
    void Play(Vector3 startPos, Vector3 startEuler, DelegateMethod eventFinish);
    // Without the life-over callback. An endless effect is only hidden.
    void Stop() override;
    // For the next user: no callback, size 1, every clock at 0.
    void Reset() override;
    // Ends it without the callback, and hands it to the pool.
    void Dispose();

    // Called once, when the life runs out. It may play the effect again.
    void SetLifeOverEvent(DelegateMethod eventLifeOver) { mEventLifeOver = std::move(eventLifeOver); }
    // Only kept: LockEuler holds the rotation at zero.
    void SetDefaultEuler(float x, float y, float z) { mEulerDefault = {x, y, z}; }

    // Times the authored scale. A negative size is ignored.
    void Resize(float tsize);
    void fixObjectSize();
    void SetParent(SceneObject& parent, Vector3 localposition);
    // The effect stops when the target is hidden, and stays where it is when the target is destroyed or null.
    void SetFollowTarget(SceneObject* target, Vector3 offset = {}, bool followEuler = false);

    BaseEffect* GetFX(const std::string& fxname);
    const std::vector<Ref<BaseEffect>>& ListBaseFXEffect() { return EffectDataSet.ListDataSets(); }
    bool IsPlaying() const { return mIsPlaying; }
    bool IsOver() const { return mIsOver; }
    float Size() const { return mSize; }

    // For the scripts alone.
    bool IsStatic = false;
    bool IsPlayOnStart = true;
    bool IsPlayOnActive = true;
    // Seconds; a negative life never ends.
    float Life = 4;
    bool IngoreTimeScale = false;
    // Else an effect that has ended is only hidden.
    bool AutoDispose = true;
    FXEffectDataSet EffectDataSet;
    bool LockEuler = false;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { GiveBackTimeScale(); }

    void GiveBackTimeScale();
    void Follow();
    void EndLife();
    void End();

    Vector3 mEulerDefault;
    bool mIsOver = false;
    bool mIsPlaying = false;
    float mSize = 1;
    // The scale at size 1, which the object's own no longer tells at size 0.
    Vector3 mUnitScale{1};
    DelegateMethod mEventLifeOver;
    float mCurrentRuntime = 0;

    Handle<SceneObject> mFollowTarget;
    Vector3 mFollowOffset;
    bool mFollowEuler = false;
};

}  // namespace Orvik
