/*
 * Bends a mesh to its bones on the CPU. ReadPose fills mPose with matrices that take the mesh into
 * the world, and Skin applies them to a copy of its vertices. GetBounds refreshes the pose, and
 * AddVisibleDraws relies on that call having come first. Drawing skins again only when the pose,
 * the mesh's version or the number of blend weights has changed.
 */
#include "platform/engine/graphics/SkinnedMeshRenderer.h"

#include <glm/matrix.hpp>

#include "platform/engine/graphics/QualitySettings.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

Matrix Blend(const std::vector<Matrix>& pose, const BoneWeights& vertex, size_t maxBones) {
    Matrix sum = pose[vertex.bones[0]] * vertex.weights[0];
    float total = vertex.weights[0];
    // A weight of 0 ends the list, so the weights in use must come first.
    for (size_t i = 1; i < maxBones && vertex.weights[i] > 0; ++i) {
        sum += pose[vertex.bones[i]] * vertex.weights[i];
        total += vertex.weights[i];
    }
    // Makes up for weights that were cut off. With 0.5, 0.3 and 0.2 and two bones allowed, the
    // total is 0.8 and the shares become 0.625 and 0.375.
    return total == 1 ? sum : sum / total;
}

void Move(Vertex& vertex, const Matrix& matrix) {
    vertex.position = MultiplyPoint(matrix, vertex.position);
    vertex.normal = MultiplyVector(matrix, vertex.normal);
}

}  // namespace

const RegisterComponents<SkinnedMeshRenderer> kSkinnedMeshRenderer;

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields("mesh", &SkinnedMeshRenderer::mMesh)("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
    mMesh = mesh;
    // Forces a new skinning even if the new mesh has the same version and pose, because mPose has
    // at least one matrix and so differs from an empty one.
    mSkinnedPose.clear();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) {
    const Mesh* mesh = SharedMesh();
    if (!mesh) return target.Clear();
    // Skin overwrites its target, so the unposed shape would be lost.
    if (mesh == &target) throw Error("A pose cannot be baked into the mesh that it is made from");
    ReadPose(*mesh);
    // Scale is left out, so it stays in the baked vertices. For an object at x = 5 with scale 2, a
    // vertex at 1 lies at 7 in the world and is baked at 2.
    const Matrix toObject = glm::inverse(Compose(transform().Position(), transform().Rotation(), Vector3(1)));
    // From here mPose is relative to the object, until the next ReadPose.
    for (Matrix& bone : mPose) bone = toObject * bone;
    Skin(*mesh, target);
    // The matrices may scale, and Move does not restore the length of a normal.
    for (Vertex& vertex : target.EditVertices()) vertex.normal = Normalized(vertex.normal);
}

Bounds SkinnedMeshRenderer::GetBounds() {
    const Mesh* mesh = SharedMesh();
    if (!mesh) return {transform().Position()};
    ReadPose(*mesh);
    std::optional<Bounds> all;
    for (size_t i = 0; i < mesh->BoneBounds().size(); ++i) {
        const std::optional<Bounds>& moved = mesh->BoneBounds()[i];
        if (!moved) continue;
        const Bounds box = moved->Transformed(mPose[i]);
        all = all ? Bounds::Between(glm::min(all->Min(), box.Min()), glm::max(all->Max(), box.Max())) : box;
    }
    // Without a box for any bone, the whole mesh's box follows the first matrix.
    return all ? *all : mesh->GetBounds().Transformed(mPose.front());
}

void SkinnedMeshRenderer::AddVisibleDraws(DrawList& list) {
    const Mesh* mesh = SharedMesh();
    if (!mesh) return;
    if (!mSkinned) mSkinned = New<Mesh>();
    // The pose is fresh: the bounds have just been asked for.
    const std::pair versionAndWeights(mesh->Version(), QualitySettings::BlendWeights());
    if (mPose != mSkinnedPose || versionAndWeights != mSkinnedVersionAndWeights) {
        Skin(*mesh, *mSkinned);
        mSkinnedPose = mPose;
        mSkinnedVersionAndWeights = versionAndWeights;
    }
    // The skinned vertices are already in the world, hence the identity.
    AddMesh(list, *mSkinned, Matrix(1));
}

void SkinnedMeshRenderer::ReadPose(const Mesh& mesh) {
    const std::span<const Matrix> bindPoses = mesh.BindPoses();
    // Bones that are missing or null follow the renderer's own transform. At least one matrix is
    // kept, so that front() works for a mesh without bind poses.
    mPose.assign(std::max<size_t>(bindPoses.size(), 1), transform().LocalToWorld());
    for (size_t i = 0; i < std::min(bindPoses.size(), bones.size()); ++i) {
        // The bind pose acts first, taking a vertex from the mesh into the bone's space; the bone
        // then takes it into the world.
        if (const Transform* bone = bones[i]) mPose[i] = bone->LocalToWorld() * bindPoses[i];
    }
}

void SkinnedMeshRenderer::Skin(const Mesh& mesh, Mesh& target) const {
    // Starts from the unposed vertices each time, so that poses do not pile up.
    target.Set(mesh.Vertices(), mesh.Indices());
    target.SetSubMeshes(mesh.SubMeshes());
    const std::span<const BoneWeights> weights = mesh.Weights();
    const std::span<Vertex> vertices = target.EditVertices();
    const auto maxBones = static_cast<size_t>(QualitySettings::BlendWeights());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Move(vertices[i], weights.empty() ? mPose.front() : Blend(mPose, weights[i], maxBones));
    }
}

}  // namespace Engine
