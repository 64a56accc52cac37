/*
 * Joins runs of neighbouring graphics into meshes and hands these out as draws. Refresh walks the
 * group in drawing order and gathers pieces in mOpen; when the look changes or the run grows too
 * big, Close moves them into the next slot of mBatches, and Fill rebuilds that slot's mesh only if
 * its pieces differ from last time. AddDraws reads the first mCount slots, so it shows what the
 * last Refresh left.
 */
#include "platform/canvas/CanvasBatches.h"

#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/graphics/Camera.h"

namespace Engine::UI {
namespace {

// Bounds what the change of one graphic costs.
constexpr size_t kBatchVertices = 8192;

auto& vertices = *new std::vector<Vertex>;
auto& indices = *new std::vector<uint32_t>;

Matrix Placement(const Graphic& graphic, const Camera* pixelCamera) {
    Matrix toWorld = graphic.transform().LocalToWorld();
    if (pixelCamera && graphic.SnapsToPixels()) {
        // Only the origin is snapped, and its depth is kept. Both 10.4999 and 10.5001 end on pixel
        // 11, where adding 0.5 would part them into 10 and 11.
        const Vector3 origin = pixelCamera->WorldToScreenPoint(toWorld[3]);
        // Off the half pixel, where centred things lie and rounding errors would decide.
        toWorld[3] = {pixelCamera->ScreenToWorldPoint({glm::floor(Vector2(origin) + 0.55f), origin.z}), 1};
    }
    return toWorld;
}

void Append(const Graphic& graphic, const Matrix& toWorld) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // Indices count from the graphic's own first vertex: after 4 vertices, its 0, 1, 2 become 4,
    // 5, 6.
    for (const uint32_t index : graphic.Geometry().Indices()) indices.push_back(first + index);

    const Color tint = graphic.DrawnTint();
    const bool isTinted = tint != Color::White();
    for (Vertex vertex : graphic.Geometry().Vertices()) {
        vertex.position = MultiplyPoint(toWorld, vertex.position);
        if (isTinted) vertex.color = vertex.color.ToColor() * tint;
        vertices.push_back(vertex);
    }
}

}  // namespace

void CanvasBatches::Refresh(const SortingGroup& group, const Camera* pixelCamera) {
    mCount = 0;
    mOpen.clear();
    Look open;
    size_t vertexCount = 0;
    for (const auto [graphic, clip] : group.members) {
        if (!graphic->IsVisible()) continue;
        const Look look{&graphic->DrawnMaterial(), graphic->MainTexture(), clip};
        const size_t count = graphic->Geometry().Vertices().size();
        // A graphic is never split: one with 9000 vertices gets a batch of its own.
        if (look != open || vertexCount + count > kBatchVertices) {
            Close(std::exchange(open, look), pixelCamera);
            vertexCount = 0;
        }
        mOpen.push_back({graphic, graphic->Revision(), graphic->transform().WorldVersion()});
        vertexCount += count;
    }
    Close(open, pixelCamera);
}

void CanvasBatches::AddDraws(const SortingGroup& group, Draw common, DrawList& list) const {
    // One queue, so that no material changes the order.
    common.queue = RenderQueue::kTransparent;
    for (const Batch& batch : std::span(mBatches).first(mCount)) {
        common.mesh = batch.mesh;
        common.material = batch.look.material;
        common.texture = batch.look.texture;
        // The clip is an index into the group's clips, so this must be the group of the last
        // Refresh.
        common.scissor = group.ScreenClip(batch.look.clip, *list.GetCamera());
        list.Add(common);
    }
}

void CanvasBatches::Close(const Look& look, const Camera* pixelCamera) {
    if (mOpen.empty()) return;
    if (mCount == mBatches.size()) mBatches.emplace_back();
    Batch& batch = mBatches[mCount++];
    batch.look = look;
    // Slots are compared by position, so a batch added in front has those behind it refilled too.
    if (batch.pieces != mOpen) {
        batch.pieces = mOpen;
        Fill(batch, pixelCamera);
    }
    mOpen.clear();
}

void CanvasBatches::Fill(Batch& batch, const Camera* pixelCamera) {
    vertices.clear();
    indices.clear();
    for (const Piece& piece : batch.pieces) Append(*piece.graphic, Placement(*piece.graphic, pixelCamera));
    batch.mesh->Set(vertices, indices);
}

}  // namespace Engine::UI
