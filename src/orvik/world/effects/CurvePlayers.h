#pragma once

// The players that take one value of renderers or transforms from a source to a target.

#include "orvik/world/effects/BaseEffect.h"
#include "platform/engine/graphics/Renderer.h"

namespace Orvik {

// The curve gives the target's weight at each progress; one that leaves 0 to 1 overshoots. The last value stays.
template <class T>
class CurvePlayer : public BaseEffect {
public:
    static void Describe(Fields<CurvePlayer>& fields) {
        fields.template Base<BaseEffect>();
        fields("source", &CurvePlayer::source)("target", &CurvePlayer::target)("curve", &CurvePlayer::curve);
    }

    T source{};
    T target{};
    Curve curve = Curve::Linear(0, 0, 1, 1);

protected:
    virtual void Show(T value) = 0;

private:
    void onRun(float progress) final { Show(LerpUnclamped(source, target, curve.Evaluate(progress))); }
};

// Writes to the renderers' own materials, so that whoever shares the authored ones is left alone.
template <class T>
class MaterialPlayer : public CurvePlayer<T> {
public:
    static void Describe(Fields<MaterialPlayer>& fields) {
        fields.template Base<CurvePlayer<T>>()("Renders", &MaterialPlayer::Renders);
    }

    std::vector<Handle<Renderer>> Renders;

private:
    virtual void Write(Material& material, T value) const = 0;

    void onPlaying() final {
        if (this->delay > 0) Show(this->source);
    }

    void Show(T value) final {
        for (Renderer* renderer : Renders) {
            if (!renderer) continue;
            for (Material* material : renderer->Materials()) {
                if (material) Write(*material, value);
            }
        }
    }
};

class FX_RenderColor : public MaterialPlayer<Color> {
public:
    static void Describe(Fields<FX_RenderColor>& fields);

    std::string colorName = "_Color";

private:
    void Write(Material& material, Color value) const override { material.SetColor(colorName, value); }
};

class FX_RenderUV : public MaterialPlayer<Vector2> {
    void Write(Material& material, Vector2 value) const override { material.SetMainTextureOffset(value); }
};

class FX_RenderValue : public MaterialPlayer<float> {
public:
    static void Describe(Fields<FX_RenderValue>& fields);

    std::string valueName = "_Value";

private:
    void Write(Material& material, float value) const override { material.SetFloat(valueName, value); }
};

class TransformPlayer : public CurvePlayer<Vector3> {
public:
    static void Describe(Fields<TransformPlayer>& fields);

    std::vector<Handle<Transform>> transform;

private:
    virtual void Write(Transform& moved, Vector3 value) const = 0;

    void onPlaying() final { Show(source); }
    void Show(Vector3 value) final;
};

class FX_TweenScale : public TransformPlayer {
    void Write(Transform& moved, Vector3 value) const override { moved.SetLocalScale(value); }
};

// For a value that a transform has both in the world and in its parent's space.
template <auto SetInWorld, auto SetLocal>
class SpacePlayer : public TransformPlayer {
public:
    static void Describe(Fields<SpacePlayer>& fields) {
        fields.template Base<TransformPlayer>()("spaceWorld", &SpacePlayer::spaceWorld);
    }

    bool spaceWorld = true;

private:
    void Write(Transform& moved, Vector3 value) const final { (moved.*(spaceWorld ? SetInWorld : SetLocal))(value); }
};

// Angles do not wrap: from 0 to 720 is two turns.
class FX_TweenEuler : public SpacePlayer<&Transform::SetEulerAngles, &Transform::SetLocalEulerAngles> {};
class FX_TweenPosition : public SpacePlayer<&Transform::SetPosition, &Transform::SetLocalPosition> {};

}  // namespace Orvik
