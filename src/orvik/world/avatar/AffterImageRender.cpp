/*
 * Update bakes the body's pose into a new ghost after enough movement, then ages and draws the
 * ghosts there are. Spent ghosts go to a stack that all trails share, and CreateGhostMesh takes
 * from it before it makes new ones.
 */
#include "orvik/world/avatar/AffterImageRender.h"

#include "orvik/core/MathX.h"
#include "orvik/core/TStack.h"
#include "orvik/resources/ShaderTools.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Graphics.h"

namespace Orvik {
namespace {

// Never destroyed, so it can still be used while other statics are torn down.
TStack<AffterImageRender::GhostMesh>& SpareGhosts() {
    static auto& ghosts = *new TStack<AffterImageRender::GhostMesh>(AffterImageRender::kSpareGhosts);
    return ghosts;
}

}  // namespace

void AffterImageRender::Update(SkinnedMeshRenderer* body, Vector3 position) {
    if (mIsShow && MathX::Distance(position, mPosBuffer) > Distance) {
        mPosBuffer = position;
        Add(body, Life);
    }
    // Runs after Add, so a new ghost is drawn in the frame it is made. It also runs while the
    // trail is hidden, to let old ghosts fade out.
    for (auto ghost = mListGhostMesh.begin(); ghost != mListGhostMesh.end();) {
        if (ghost->IsLifeOver()) {
            RecoverGhostMesh(std::move(*ghost));
            ghost = mListGhostMesh.erase(ghost);
        } else {
            (ghost++)->Update(Time::DeltaTime());
        }
    }
}

void AffterImageRender::Add(SkinnedMeshRenderer* body, float life) {
    if (!body) return;
    GhostMesh& ghost = mListGhostMesh.emplace_back(CreateGhostMesh(mShaderName));
    body->BakeMesh(*ghost.mesh);
    ghost.positon = body->transform().Position();
    ghost.quaternion = body->transform().Rotation() * RotationOffset;
    ghost.color = AIColor;
    ghost.life = life;
    const Material* skin = body->SharedMaterial();
    if (ghost.material) ghost.material->SetMainTexture(skin ? skin->MainTexture() : nullptr);
}

// With life 1 and steps of 0.25, the factors 0.92 and 0.71 leave 0.65 of the colour after two
// frames. Past the end of life the cosine is negative, and Clamp01 makes it 0.
void AffterImageRender::GhostMesh::Update(float delta) {
    tick += delta;
    // The factors of successive frames multiply.
    color = color * Clamp01(std::cos(tick / life * kPi / 2));
    if (!material) return;
    if (material->HasProperty(Material::kMainColor)) material->SetMainColor(color);
    Graphics::DrawMesh(*mesh, positon, quaternion, *material);
}

void AffterImageRender::OnReset() {
    for (GhostMesh& ghost : std::exchange(mListGhostMesh, {})) RecoverGhostMesh(std::move(ghost));
}

void AffterImageRender::Close() {
    mIsShow = false;
    mTbuffer = 0;
}

// The surplus is dropped: with Rate 0.1 and steps of 0.04, the third call reaches 0.12, returns
// true and starts again from 0.
bool AffterImageRender::CheckBaseTime(float deltaTime) {
    mTbuffer += deltaTime;
    if (mTbuffer <= Rate) return false;
    mTbuffer = 0;
    return true;
}

AffterImageRender::GhostMesh AffterImageRender::CreateGhostMesh(const std::string& shaderName) {
    if (SpareGhosts().Count() > 0) return SpareGhosts().Pop();
    return {New<Mesh>(),
            shaderName.empty() ? ShaderTools::GetRayMaterial(false) : ShaderTools::GetMaterial(shaderName)};
}

void AffterImageRender::RecoverGhostMesh(GhostMesh ghost) {
    ghost.mesh->Clear();
    // Add overwrites the other values of a reused ghost but not its age.
    ghost.tick = 0;
    SpareGhosts().Push(std::move(ghost));
}

}  // namespace Orvik
