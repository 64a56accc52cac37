#pragma once

#include <optional>

#include "platform/engine/graphics/Texture2D.h"

namespace Engine {

// A texture that small pictures are packed into, in rows, with a clear pixel around each. It starts small and grows
// as needed; what is in it keeps its place in pixels.
class GlyphAtlas {
public:
    GlyphAtlas();

    Texture2D& GetTexture() const { return *mTexture; }

    // Where the picture went, in pixels. Nothing when the atlas is full.
    std::optional<Rect> Add(const Picture& picture);
    void Clear();

private:
    struct Row {
        int y = 0, height = 0, used = 0;
    };

    Row* FindRow(int width, int height);
    bool Grow();

    Ref<Texture2D> mTexture;
    std::vector<Row> mRows;
};

}  // namespace Engine
