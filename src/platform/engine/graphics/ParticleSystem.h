#pragma once

#include "platform/engine/graphics/Renderer.h"

namespace Engine {

// Emits small squares that face the camera, move and fade, in scaled time. They are soft dots unless the material has
// a texture. Disabling the system clears it.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // One that is emitting goes on from its time; any other starts at 0.
    void Play(bool withChildren = true);
    // Emission ends, and the particles live out.
    void Stop(bool withChildren = true);

    bool IsEmitting() const { return mEmitting; }
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    // Seconds into the duration. The burst comes whenever the time leaves 0.
    void SetTime(float seconds) { mTime = Clamp(seconds, 0.f, duration); }

    Bounds GetBounds() override;

    // Plays whenever it is enabled.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;
    // Particles a second, and at the start of each duration.
    float rate = 10;
    int burst = 0;
    int maxParticles = 1000;

    // A particle starts within `radius` of the origin, and heads up to `spread` degrees away from the object's up.
    float radius = 0;
    float spread = 25;
    // Each particle draws its own from between the two.
    Vector2 lifetime{1};
    Vector2 speed{1};
    // Downwards in the world, in units a second squared.
    float gravity = 0;

    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);

    // Particles stay behind when the object moves.
    bool useWorldSpace = false;
    // Else only the object's own scale sizes the system.
    bool scaleWithParents = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AddVisibleDraws(DrawList& list) override;
    std::string_view DefaultShader() const override { return ShaderName::kTransparent; }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
    };

    void LateUpdate() override;
    void Move(float seconds);
    void Emit(float seconds);
    void AddParticles(int count);

    Vector3 Scale() const;
    float SizeFactor() const;
    Matrix EmitterToWorld() const;
    Matrix ParticlesToWorld() const { return useWorldSpace ? Matrix(1) : EmitterToWorld(); }

    bool mEmitting = false;
    float mTime = 0;
    // The fraction of a particle that the rate has not yet paid out.
    float mOwed = 0;
    std::vector<Particle> mParticles;

    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    Ref<Mesh> mMesh = New<Mesh>();
};

}  // namespace Engine
