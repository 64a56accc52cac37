/*
 * Simulates particles on the CPU and draws them all as one mesh of squares turned to the camera.
 * Each LateUpdate moves and ages the living, removes the expired, then emits new ones while the
 * system is emitting. Particles are stored in world space or in the emitter's space, as
 * useWorldSpace says, and ParticlesToWorld bridges the two for bounds and drawing. Drawing
 * rebuilds the vertices from the particles' current state and changes none of them.
 */
#include "platform/engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Texture2D.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr int kMostParticles = 100'000;

Picture SoftDot() {
    constexpr int kSide = 32;
    Picture dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixels 0 to 31 onto -1 to 1. The dot is opaque up to 0.3 from the centre and
            // gone at 1, so the picture's edges are fully transparent.
            const float fromCenter = glm::length(Vector2(x, y) * (2.f / (kSide - 1)) - 1.f);
            dot.At(x, y) = Color::White().WithAlpha(1 - glm::smoothstep(0.3f, 1.f, fromCenter));
        }
    }
    return dot;
}

const Texture& DefaultTexture() {
    // The Ref is never deleted, so no destructor runs for it when the program exits.
    static const auto& texture = *new Ref<Texture2D>(New<Texture2D>(SoftDot()));
    return *texture;
}

// Evenly within `spread` degrees of up.
Vector3 RandomDirection(float spread) {
    // Equal steps in height cover equal areas of a sphere, so an even draw of y spreads directions
    // evenly. A spread of 0 gives y = 1, straight up; 90 gives the upper half, and 180 the whole
    // sphere.
    const float y = Random::Range(std::cos(Clamp(spread, 0.f, 180.f) * kDegToRad), 1.f);
    const float around = Random::Range(0.f, 2 * kPi), across = std::sqrt(Clamp01(1 - y * y));
    return {across * std::cos(around), y, across * std::sin(around)};
}

}  // namespace

const RegisterComponents<ParticleSystem> kParticleSystem;

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Base<Renderer>();
    fields("playOnAwake", &Self::playOnAwake)("loop", &Self::loop)("duration", &Self::duration);
    fields("rate", &Self::rate)("burst", &Self::burst)("maxParticles", &Self::maxParticles);
    fields("radius", &Self::radius)("spread", &Self::spread);
    fields("lifetime", &Self::lifetime)("speed", &Self::speed)("gravity", &Self::gravity);
    fields("startSize", &Self::startSize)("endSize", &Self::endSize);
    fields("startColor", &Self::startColor)("endColor", &Self::endColor);
    fields("useWorldSpace", &Self::useWorldSpace)("scaleWithParents", &Self::scaleWithParents);
}

void ParticleSystem::Play(bool withChildren) {
    // A time of 0 is also what makes the next Emit release the burst.
    if (!mEmitting) mTime = mOwed = 0;
    // Not IsActiveAndEnabled: a parent that is being activated calls this before the system has heard of it.
    mEmitting = Enabled() && sceneObject().IsActiveInHierarchy();
    if (!withChildren) return;
    // Passes false so that the systems in the list do not each go through their own children
    // again.
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>()) system->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    mEmitting = false;
    if (!withChildren) return;
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>()) system->Stop(false);
}

Bounds ParticleSystem::GetBounds() {
    if (mParticles.empty()) return {transform().Position()};
    Bounds centers{mParticles.front().position};
    for (const Particle& particle : mParticles) centers.Encapsulate(particle.position);
    Bounds bounds = centers.Transformed(ParticlesToWorld());
    // Added after the transform, since SizeFactor already holds the scale. A square of side 1
    // reaches about 0.71 from its centre however it is turned, so a full side is enough.
    bounds.extents += std::max(startSize, endSize) * SizeFactor();
    return bounds;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    mParticles.clear();
}

void ParticleSystem::AddVisibleDraws(DrawList& list) {
    if (mParticles.empty()) return;
    const Quaternion facing = list.GetCamera()->transform().Rotation();
    const Vector3 right = facing * kRight * SizeFactor(), up = facing * kUp * SizeFactor(), toEye = facing * -kForward;
    const Matrix toWorld = ParticlesToWorld();
    mVertices.clear();
    mIndices.clear();
    for (const Particle& particle : mParticles) {
        const float progress = particle.age / particle.lifetime, size = Lerp(startSize, endSize, progress);
        const Vector3 center = MultiplyPoint(toWorld, particle.position);
        const Color32 color = Lerp(startColor, endColor, progress);
        // Takes the vertex count before the four corners are added, as that is the index of the
        // first.
        AddQuad(mIndices, static_cast<uint32_t>(mVertices.size()));
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            mVertices.push_back({center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, uv, color, toEye});
        }
    }
    mMesh->Set(mVertices, mIndices);
    const bool hasTexture = SharedMaterial() && SharedMaterial()->MainTexture();
    // The vertices are already in world space, hence the identity matrix.
    AddMesh(list, *mMesh, Matrix(1), hasTexture ? nullptr : &DefaultTexture());
}

void ParticleSystem::LateUpdate() {
    // With no time passing, mTime would stay at 0 and Emit would release the burst again at every
    // update.
    if (!IsPlaying() || Time::DeltaTime() <= 0) return;
    // Moving first makes room under maxParticles, and new particles are not aged in the update
    // that emits them.
    Move(Time::DeltaTime());
    if (mEmitting) Emit(Time::DeltaTime());
}

void ParticleSystem::Move(float seconds) {
    // In the emitter's space, the world's down is turned into the object's axes and left unscaled,
    // because ParticlesToWorld applies the scale later. In world space nothing does, so it is
    // scaled here.
    const Vector3 down = useWorldSpace ? -kUp * SizeFactor() : Inverse(transform().Rotation()) * -kUp;
    for (Particle& particle : mParticles) {
        particle.velocity += down * gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const bool isAtEnd = mTime + seconds >= duration;
    if (mTime == 0) AddParticles(burst);
    // At a rate of 10, an update of 0.25 seconds owes 2.5 particles and carries 0.5 over. Without
    // looping, the last update pays only for what is left: from 0.9 of a duration of 1, that is
    // 0.1 seconds, or one particle.
    mOwed = Clamp<float>(mOwed + rate * (isAtEnd && !loop ? duration - mTime : seconds), 0, kMostParticles);
    AddParticles(ToInt(mOwed));
    mOwed -= std::floor(mOwed);
    // A loop restarts at exactly 0, not at the time left over, so that the next update sees 0 and
    // releases the burst.
    mTime = isAtEnd ? 0 : mTime + seconds;
    mEmitting = loop || !isAtEnd;
}

void ParticleSystem::AddParticles(int count) {
    const Matrix toParticles = useWorldSpace ? EmitterToWorld() : Matrix(1);
    const int room = Clamp(maxParticles, 0, kMostParticles) - ParticleCount();
    // Room is negative when maxParticles was lowered below the present count; then nothing is
    // added, and the surplus lives out.
    for (int i = 0; i < std::min(count, room); ++i) {
        // The cube root fills the ball evenly: half the radius encloses an eighth of the volume,
        // and a draw of 0.125 gives just that half.
        const Vector3 start = RandomDirection(180) * radius * std::cbrt(Random::Range(0.f, 1.f));
        const Vector3 heading = RandomDirection(spread);
        mParticles.push_back({.position = MultiplyPoint(toParticles, start),
                              .velocity = MultiplyVector(toParticles, heading * Random::Range(speed.x, speed.y)),
                              .lifetime = Random::Range(lifetime.x, lifetime.y)});
    }
}

Vector3 ParticleSystem::Scale() const {
    return scaleWithParents ? transform().LossyScale() : transform().LocalScale();
}

float ParticleSystem::SizeFactor() const {
    // One factor for both sides keeps the squares square under an uneven scale, and a mirrored
    // object does not turn them over.
    return std::abs(Scale().x);
}

Matrix ParticleSystem::EmitterToWorld() const {
    return Compose(transform().Position(), transform().Rotation(), Scale());
}

}  // namespace Engine
