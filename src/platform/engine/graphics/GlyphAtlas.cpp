/*
 * Packs pictures from left to right into rows, each new row above the last. Add looks for a row
 * with room, enlarges the texture until there is one, and gives up at 4096 by 4096. Room comes
 * back only through Clear, which keeps the texture's size.
 */
#include "platform/engine/graphics/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kFirstSide = 256;
constexpr int kMaxSide = 4096;
constexpr int kGap = 1;
// Pictures of nearly the same height share a row.
constexpr int kRowStep = 4;
// White, so that filtering does not darken the glyphs' edges.
constexpr Color32 kBlank = {255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas() : mTexture(New<Texture2D>(Picture(kFirstSide, kFirstSide, kBlank))) {
    mTexture->SetWrapMode(TextureWrapMode::Clamp);
}

std::optional<Rect> GlyphAtlas::Add(const Picture& picture) {
    // The gap lies to the right and above. Heights step by 4, so a picture 13 high needs 14 and
    // takes 16.
    const int width = picture.Width() + kGap, height = (picture.Height() + kGap + kRowStep - 1) / kRowStep * kRowStep;
    Row* row = nullptr;
    while (!(row = FindRow(width, height))) {
        if (!Grow()) return std::nullopt;
    }
    const int x = std::exchange(row->used, row->used + width);
    mTexture->GetPicture().Paste(picture, x, row->y);
    mTexture->Apply();
    return Rect::Between({x, row->y}, {x + picture.Width(), row->y + picture.Height()});
}

void GlyphAtlas::Clear() {
    mRows.clear();
    std::ranges::fill(mTexture->GetPicture().Pixels(), kBlank);
    mTexture->Apply();
}

GlyphAtlas::Row* GlyphAtlas::FindRow(int width, int height) {
    for (Row& row : mRows) {
        if (row.height == height && row.used + width <= mTexture->Width()) return &row;
    }
    // Starting at the gap keeps the texel at (0, 0) blank.
    const int top = mRows.empty() ? kGap : mRows.back().y + mRows.back().height;
    if (top + height > mTexture->Height() || kGap + width > mTexture->Width()) return nullptr;
    return &mRows.emplace_back(Row{top, height, kGap});
}

bool GlyphAtlas::Grow() {
    Picture& picture = mTexture->GetPicture();
    if (picture.Height() == kMaxSide) return false;
    // Width doubles first, then height catches up: 256 by 256, 512 by 256, 512 by 512. So a height
    // of 4096 means that both sides are at their most.
    const bool isSquare = picture.Width() == picture.Height();
    Picture grown(isSquare ? picture.Width() * 2 : picture.Width(), isSquare ? picture.Height() : picture.Width(),
                  kBlank);
    grown.Paste(picture, 0, 0);
    picture = std::move(grown);
    mTexture->Apply();
    return true;
}

}  // namespace Engine
