#pragma once

#include "platform/canvas/SortingGroup.h"
#include "platform/engine/graphics/DrawList.h"

namespace Engine::UI {

// A sorting group's graphics as few meshes: neighbours in the drawing order that share a material, a texture and a clip
// are one draw. A mesh is refilled only when one of its own graphics has changed or moved.
class CanvasBatches {
public:
    // With a camera, texts are moved onto its pixels.
    void Refresh(const SortingGroup& group, const Camera* pixelCamera);
    // `common` has what all the draws share.
    void AddDraws(const SortingGroup& group, Draw common, DrawList& list) const;

private:
    struct Look {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        int clip = SortingGroup::kUnclipped;

        bool operator==(const Look&) const = default;
    };
    struct Piece {
        const Graphic* graphic;
        uint64_t revision;
        uint32_t worldVersion;

        bool operator==(const Piece&) const = default;
    };
    struct Batch {
        Look look;
        std::vector<Piece> pieces;
        Ref<Mesh> mesh = New<Mesh>();
    };

    void Close(const Look& look, const Camera* pixelCamera);
    static void Fill(Batch& batch, const Camera* pixelCamera);

    // Those beyond the count keep their memory for later.
    std::vector<Batch> mBatches;
    size_t mCount = 0;
    std::vector<Piece> mOpen;
};

}  // namespace Engine::UI
