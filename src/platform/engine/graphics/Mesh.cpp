/*
 * Holds a triangle mesh with its optional sub-meshes and skin, and keeps them consistent with one
 * another. Set and SetSkin check their input before they touch a member, and Set drops whatever
 * belonged to the old vertices. Changes to vertices pass through EditVertices, which forgets the
 * cached box and raises the version; GetBounds builds the box again when next asked.
 */
#include "platform/engine/graphics/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

void Enclose(std::optional<Bounds>& bounds, Vector3 point) {
    // Starts at the first point, not at the origin, which would otherwise stretch the box.
    if (!bounds) bounds = Bounds::Between(point, point);
    bounds->Encapsulate(point);
}

BoneWeights Tidied(const BoneWeights& given, size_t boneCount) {
    std::array<std::pair<float, uint16_t>, 4> pulls{};
    float total = 0;
    for (size_t i = 0; i < pulls.size(); ++i) {
        // Written so that NaN is dropped along with zero and negative weights. The bone of a
        // dropped weight is not checked.
        if (!(given.weights[i] > 0)) continue;
        if (given.bones[i] >= boneCount) throw RangeError("A vertex names a bone that has no bind pose");
        pulls[i] = {given.weights[i], given.bones[i]};
        total += given.weights[i];
    }
    // Without a usable total, the vertex follows bone 0 alone, which exists since SetSkin refuses
    // an empty list of bind poses.
    if (total == 0 || !std::isfinite(total)) return {.weights = {1}};

    // Weights 1, 0, 3, 0 for bones 5, 9, 2, 0 become 0.75 for bone 2 and 0.25 for bone 5. Unused
    // slots sink to the end, where SetSkin's loop relies on them.
    std::ranges::sort(pulls, std::greater());
    BoneWeights tidy;
    for (size_t i = 0; i < pulls.size(); ++i) {
        tidy.weights[i] = pulls[i].first / total;
        tidy.bones[i] = pulls[i].second;
    }
    return tidy;
}

// std::vector::assign may not be given the vector's own elements.
template <class T>
void Assign(std::vector<T>& list, std::span<const T> items) {
    if (items.data() != list.data()) return list.assign(items.begin(), items.end());
    // Such a span begins at the list's first element, so cutting the length is all that is left to
    // do.
    list.resize(items.size());
}

}  // namespace

Ref<Mesh> Mesh::Copy() const {
    // Must come first: the constructor calls Set, which clears the parts copied below.
    Ref<Mesh> copy = New<Mesh>(mVertices, mIndices);
    copy->SetName(Name());
    copy->mSubMeshes = mSubMeshes;
    copy->mWeights = mWeights;
    copy->mBindPoses = mBindPoses;
    copy->mBoneBounds = mBoneBounds;
    return copy;
}

void Mesh::Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (indices.size() % 3 != 0) throw RangeError("A mesh has three indices a triangle");
    // The largest index of an empty list is undefined, and Clear passes one.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw RangeError("An index lies past the mesh's vertices");
    Assign(mVertices, vertices);
    Assign(mIndices, indices);
    mSubMeshes.clear();
    mWeights.clear();
    mBindPoses.clear();
    mBoneBounds.clear();
    EditVertices();
}

std::span<Vertex> Mesh::EditVertices() {
    // This happens before the caller writes, so a span kept past the next GetBounds would leave an
    // outdated box.
    mBounds.reset();
    ++mVersion;
    return mVertices;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : EditVertices()) vertex.normal = {};
    for (size_t i = 0; i < mIndices.size(); i += 3) {
        Vertex &a = mVertices[mIndices[i]], &b = mVertices[mIndices[i + 1]], &c = mVertices[mIndices[i + 2]];
        // As long as the triangle is large, which gives slivers little say.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : mVertices) {
        // A vertex without a triangle of any area keeps a zero normal, where dividing would give
        // NaN.
        if (const float length = glm::length(vertex.normal); length > 0) vertex.normal /= length;
    }
}

Bounds Mesh::GetBounds() const {
    if (!mBounds) {
        for (const Vertex& vertex : mVertices) Enclose(mBounds, vertex.position);
    }
    return mBounds.value_or(Bounds());
}

std::span<const IndexRange> Mesh::SubMeshes() const {
    static constexpr IndexRange kWhole;
    return mSubMeshes.empty() ? std::span(&kWhole, 1) : std::span(mSubMeshes);
}

void Mesh::SetSubMeshes(std::span<const IndexRange> parts) {
    // A start equal to the number of indices passes, as an empty run.
    if (std::ranges::any_of(parts, [&](IndexRange part) { return part.first > mIndices.size(); })) {
        throw RangeError("A sub-mesh starts past the mesh's indices");
    }
    Assign(mSubMeshes, parts);
}

void Mesh::SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix> bindPoses) {
    if (weights.size() != mVertices.size() || bindPoses.empty())
        throw RangeError("A skin needs a bone, and weights for every vertex");
    for (BoneWeights& vertex : weights) vertex = Tidied(vertex, bindPoses.size());
    mWeights = std::move(weights);
    mBindPoses = std::move(bindPoses);
    mBoneBounds.assign(mBindPoses.size(), std::nullopt);
    for (size_t i = 0; i < mWeights.size(); ++i) {
        const auto& [bones, pulls] = mWeights[i];
        // Stops at the first zero weight, which is right only because Tidied has sorted them.
        for (size_t k = 0; k < bones.size() && pulls[k] > 0; ++k) Enclose(mBoneBounds[bones[k]], mVertices[i].position);
    }
    ++mVersion;
}

void Mesh::OnUnload() {
    Clear();
    // Clear keeps the memory for refilling, so it is given back separately.
    mVertices.shrink_to_fit();
    mIndices.shrink_to_fit();
    mWeights.shrink_to_fit();
}

// For `first` 4 this adds 4, 5, 6 and 6, 7, 4, which share the diagonal from 4 to 6.
void AddQuad(std::vector<uint32_t>& indices, uint32_t first) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

}  // namespace Engine
