#pragma once

// The players that blend nothing. Each skips what is missing from its lists.

#include <optional>

#include "orvik/world/effects/BaseEffect.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/graphics/ParticleSystem.h"

namespace Orvik {

// Starts the default clips at once, whatever its delay.
class FX_AnimationPlayer : public BaseEffect {
public:
    static void Describe(Fields<FX_AnimationPlayer>& fields);

    std::vector<Handle<Animation>> animation;

private:
    void onPlaying() override;
    void onStop() override;
};

// Starts the systems at once, whatever its delay. A size replaces their authored scale.
class FX_ParticlePlayer : public BaseEffect {
public:
    static void Describe(Fields<FX_ParticlePlayer>& fields);

    std::string ToString() const override { return "FX_ParticlePlayer[" + name + "]"; }

    std::vector<Handle<ParticleSystem>> Particles;

private:
    void onResize(float size) override;
    void onPlaying() override;
    void onStop() override;

    float mSize = 1;
};

// Borrows the game's time scale and sets it to the curve's value. However many players overlap, and in whichever order
// they stop, the game gets its own scale back from the last.
class FX_TimeScale : public BaseEffect {
public:
    static void Describe(Fields<FX_TimeScale>& fields);

    // If it runs on afterwards, it borrows again.
    void GiveBack();

    Curve curve = Curve::Linear(0, 1, 1, 1);

private:
    void Borrow();

    void onPlaying() override { Borrow(); }
    void onRun(float progress) override;
    void onStop() override { GiveBack(); }

    std::optional<float> mSourceTimeScale;
};

// Stretches lines between two points, or between two objects as they move.
class FX_Chain : public BaseEffect {
public:
    static void Describe(Fields<FX_Chain>& fields);

    void SetChain(Vector3 from, Vector3 to);
    // From the next step on, and until the effect is disposed of.
    void SetChain(SceneObject* head, SceneObject* tail);
    void SetTOffsetHead(float x, float y, float z) { mTOffsetHead = {x, y, z}; }
    void SetTOffsetTail(float x, float y, float z) { mTOffsetTail = {x, y, z}; }

    std::vector<Handle<LineRenderer>> Chains;
    // Kept at the two ends.
    Handle<Transform> HeadPoint;
    Handle<Transform> TailPoint;

private:
    void onRun(float progress) override;
    void onDispose() override { SetChain(nullptr, nullptr); }

    Handle<SceneObject> mTHead;
    Handle<SceneObject> mTTail;
    Vector3 mTOffsetHead;
    Vector3 mTOffsetTail;
};

// Sounds once after its delay, and so once a cycle in a loop.
class FX_Sound : public BaseEffect {
public:
    static void Describe(Fields<FX_Sound>& fields);

    // Names separated by ";".
    std::string Sound;

private:
    void onPlaying() override { misPlayed = false; }
    void onRun(float progress) override;

    bool misPlayed = false;
};

}  // namespace Orvik
