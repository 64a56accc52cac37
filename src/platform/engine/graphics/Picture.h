#pragma once

#include <span>
#include <vector>

#include "platform/engine/graphics/Color32.h"

namespace Engine {

// Pixels in memory. (0, 0) is the lower left corner, and rows are stored from the bottom up.
class Picture {
public:
    static constexpr int kMaxSide = 8192;

    Picture() = default;
    // Throws RangeError for a side outside 1 to kMaxSide.
    Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Reads a PNG or a JPEG file as the values it stores: a PNG's gamma and colour space are not applied, and its
    // 16-bit samples are rounded to 8 bits. Throws FormatError for anything else, also for a file that is cut or
    // garbled, and RangeError, before any memory is taken, for a picture that is too large.
    static Picture Decode(std::span<const uint8_t> file);
    Bytes EncodePng() const;

    static void CheckSize(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // A place outside the picture gives the nearest pixel inside.
    Color32& At(int x, int y) { return mPixels.at(IndexOf(x, y)); }
    Color32 At(int x, int y) const { return mPixels.at(IndexOf(x, y)); }
    std::span<Color32> Pixels() { return mPixels; }
    std::span<const Color32> Pixels() const { return mPixels; }

    // Copies `source` with its lower left corner at (x, y), leaving out what falls outside.
    void Paste(const Picture& source, int x, int y);

    bool operator==(const Picture&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};

}  // namespace Engine
