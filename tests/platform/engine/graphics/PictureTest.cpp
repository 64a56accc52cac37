/*
 * Writes PNG files with libpng and checks that Picture::Decode returns exactly what was stored.
 * Store fills the file's packed rows and the expected picture from the same samples, so the
 * expected side never passes through a decoder, and FirstDifference turns a mismatch into one
 * readable line. The size test needs no pixels, so HeaderClaiming uses the same PngWriter to write
 * only the start of a file.
 */
#include <fmt/format.h>
#include <png.h>

#include "platform/engine/graphics/Picture.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// How a PNG file stores its pixels.
struct Layout {
    const char* name;
    int colorType;
    // Bits per sample, not per pixel; with a palette, bits per index.
    int depth;
    // Whether it has a tRNS chunk: a transparent grey or colour, or the alpha of the first palette entries.
    bool transparency = false;
};

struct StoredPicture {
    Bytes file;
    // What each pixel holds in the file, as 8-bit RGBA.
    Picture pixels;
};

// Rows of 13 pixels end inside a byte at depths 1, 2 and 4, and neither side is a multiple of
// Adam7's 8 by 8 tile, so incomplete bytes and tiles are covered too.
constexpr int kWidth = 13, kHeight = 9;

// Noise, so that every bit of every sample is used.
uint32_t Sample(int x, int y, int channel, int depth) {
    // The unsigned factors make the sum wrap around, so the negative rows that Store passes are
    // well defined. The + 1 keeps the first sample from being 0 at every depth: Sample(0, 0, 0, 8)
    // is 188, and at depth 16 it is 7100.
    const uint32_t mixed = (x * 7919u + y * 104729u + channel * 31337u + 1) * 2654435761u;
    return (mixed >> 9) & ((1u << depth) - 1);
}

// Scales the full range of a depth to 0..255. At 16 bits it rounds to the nearest: 7100 gives 28,
// where keeping only the high byte would give 27. Below that, 255 is a multiple of the largest
// sample, so the division is exact: 12 of 15 gives 204.
uint8_t To8Bits(uint32_t sample, int depth) {
    if (depth == 16) return static_cast<uint8_t>((sample * 255 + 32767) / 65535);
    return static_cast<uint8_t>(sample * 255 / ((1u << depth) - 1));
}

// Collects in memory what libpng writes. The constructor hands libpng the address of mFile, so a
// writer must stay where it was made. A caller sets the header and the other chunks through png()
// and info(), then calls Write for a whole file, or writes by itself and calls Take.
class PngWriter {
public:
    PngWriter() {
        mPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, nullptr);
        mInfo = png_create_info_struct(mPng);
        png_set_write_fn(mPng, &mFile, OnWrite, nullptr);
    }
    ~PngWriter() { png_destroy_write_struct(&mPng, &mInfo); }

    png_structp png() const { return mPng; }
    png_infop info() const { return mInfo; }

    // The rows are whole and packed as the file stores them, since the identity transform changes
    // nothing; for an interlaced file libpng picks each pass out of them. They are not const
    // because libpng takes pointers to mutable bytes.
    Bytes Write(std::vector<Bytes>& rows) {
        std::vector<png_bytep> pointers;
        for (Bytes& row : rows) pointers.push_back(row.data());
        png_set_rows(mPng, mInfo, pointers.data());
        png_write_png(mPng, mInfo, PNG_TRANSFORM_IDENTITY, nullptr);
        return Take();
    }
    // Moves the bytes out, so it comes after the last write.
    Bytes Take() { return std::move(mFile); }

private:
    // libpng requires that an error handler does not return. Aborting avoids setjmp and keeps a
    // mistake in the test's own file from passing for a decoder's fault.
    [[noreturn]] static void OnError(png_structp, png_const_charp message) {
        std::fprintf(stderr, "The test wrote a bad PNG: %s\n", message);
        std::abort();
    }
    // libpng delivers the file in order but in pieces, so each piece is appended.
    static void OnWrite(png_structp png, png_bytep data, size_t size) {
        auto& file = *static_cast<Bytes*>(png_get_io_ptr(png));
        file.insert(file.end(), data, data + size);
    }

    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    Bytes mFile;
};

// Builds one file and the picture expected from it. The header has to be set first: the palette's
// permitted length and the number of channels depend on it.
StoredPicture Store(const Layout& layout, int interlace, bool linearGamma) {
    PngWriter writer;
    png_set_IHDR(writer.png(), writer.info(), kWidth, kHeight, layout.depth, layout.colorType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // This gamma leaves the expected pixels alone, so a decoder that corrected for it would fail.
    if (linearGamma) png_set_gAMA_fixed(writer.png(), writer.info(), PNG_FP_1);

    const bool palette = layout.colorType == PNG_COLOR_TYPE_PALETTE;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    if (palette) {
        // The palette is full, 1 << depth entries, so no index that Sample yields is out of range.
        // Rows -1 and -2 lie outside the picture and give colours and alphas noise of their own.
        for (int i = 0; i < 1 << layout.depth; ++i) {
            colours.push_back({static_cast<png_byte>(Sample(i, -1, 0, 8)), static_cast<png_byte>(Sample(i, -1, 1, 8)),
                               static_cast<png_byte>(Sample(i, -1, 2, 8))});
        }
        png_set_PLTE(writer.png(), writer.info(), colours.data(), std::ssize(colours));
        if (layout.transparency) {
            // Only the first half gets an alpha, 2 of 4 entries or 128 of 256. The rest must
            // decode as opaque, which the pixel loop below expects with 255.
            for (size_t i = 0; i < (colours.size() + 1) / 2; ++i) alphas.push_back(Sample(i, -2, 0, 8));
            png_set_tRNS(writer.png(), writer.info(), alphas.data(), std::ssize(alphas), nullptr);
        }
    }
    // The transparent grey or colour is the first pixel's.
    png_color_16 key{.red = static_cast<png_uint_16>(Sample(0, 0, 0, layout.depth)),
                     .green = static_cast<png_uint_16>(Sample(0, 0, 1, layout.depth)),
                     .blue = static_cast<png_uint_16>(Sample(0, 0, 2, layout.depth)),
                     .gray = static_cast<png_uint_16>(Sample(0, 0, 0, layout.depth))};
    if (layout.transparency && !palette) png_set_tRNS(writer.png(), writer.info(), nullptr, 0, &key);

    const int channels = palette ? 1 : png_get_channels(writer.png(), writer.info());
    StoredPicture stored{.pixels = Picture(kWidth, kHeight)};
    // The bits are rounded up to whole bytes: 13 pixels of 1 bit take 2 bytes, and 13 of three
    // 16-bit channels take 78. The bytes start at zero, which the |= below relies on.
    std::vector<Bytes> rows(kHeight, Bytes((kWidth * channels * layout.depth + 7) / 8));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::array<uint32_t, 4> samples{};
            for (int channel = 0; channel < channels; ++channel) {
                const uint32_t sample = samples[channel] = Sample(x, y, channel, layout.depth);
                const int bit = (x * channels + channel) * layout.depth;
                if (layout.depth == 16) {
                    // PNG puts the high byte first: 7100 is stored as 0x1B, 0xBC.
                    rows[y][bit / 8] = static_cast<uint8_t>(sample >> 8);
                    rows[y][bit / 8 + 1] = static_cast<uint8_t>(sample);
                } else {
                    // The leftmost pixel takes the highest bits: at depth 2, pixel 1 starts at bit
                    // 2 and is shifted left by 4. At depth 8 the shift is 0.
                    rows[y][bit / 8] |= static_cast<uint8_t>(sample << (8 - layout.depth - bit % 8));
                }
            }
            const auto bits = [&](int channel) { return To8Bits(samples[channel], layout.depth); };
            // The key is compared at the file's own depth. Two 16-bit samples may round to the
            // same 8 bits and still differ, and then only the one equal to the key is transparent.
            const bool keyed = layout.transparency && samples[0] == key.red &&
                               (channels == 1 || (samples[1] == key.green && samples[2] == key.blue));
            // A PNG starts with its top row, while a Picture has row 0 at the bottom, so file row
            // 0 lands in row 8.
            Color32& pixel = stored.pixels.At(x, kHeight - 1 - y);
            switch (layout.colorType) {
                case PNG_COLOR_TYPE_PALETTE: {
                    const png_color colour = colours[samples[0]];
                    const uint8_t alpha = samples[0] < alphas.size() ? alphas[samples[0]] : 255;
                    pixel = {colour.red, colour.green, colour.blue, alpha};
                    break;
                }
                case PNG_COLOR_TYPE_GRAY: pixel = {bits(0), bits(0), bits(0), keyed ? uint8_t{0} : uint8_t{255}}; break;
                case PNG_COLOR_TYPE_GRAY_ALPHA: pixel = {bits(0), bits(0), bits(0), bits(1)}; break;
                case PNG_COLOR_TYPE_RGB: pixel = {bits(0), bits(1), bits(2), keyed ? uint8_t{0} : uint8_t{255}}; break;
                default: pixel = {bits(0), bits(1), bits(2), bits(3)};
            }
        }
    }
    stored.file = writer.Write(rows);
    return stored;
}

std::string FirstDifference(const Picture& decoded, const Picture& stored) {
    // The sizes are settled first, as the loops below read both pictures at stored's coordinates.
    if (decoded.Width() != stored.Width() || decoded.Height() != stored.Height()) return "another size";
    int count = 0;
    std::string first;
    for (int y = 0; y < stored.Height(); ++y) {
        for (int x = 0; x < stored.Width(); ++x) {
            const Color32 a = decoded.At(x, y), b = stored.At(x, y);
            if (a == b) continue;
            // All differing pixels are counted but only the first is described, which tells a
            // single bad pixel from a wholly wrong picture.
            if (count++ == 0) {
                first = fmt::format("({}, {}) is {} {} {} {}, not {} {} {} {}", x, y, a.r, a.g, a.b, a.a, b.r, b.g, b.b,
                                    b.a);
            }
        }
    }
    return count == 0 ? "" : fmt::format("{} pixels differ; {}", count, first);
}

TEST(Pictures, APngDecodesToItsStoredValuesInEveryLayoutInterlacedOrNotWhateverItsGamma) {
    const Layout layouts[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2 keyed", PNG_COLOR_TYPE_GRAY, 2, true},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 8 keyed", PNG_COLOR_TYPE_GRAY, 8, true},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey 16 keyed", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"colour 8", PNG_COLOR_TYPE_RGB, 8},
        {"colour 8 keyed", PNG_COLOR_TYPE_RGB, 8, true},
        {"colour 16", PNG_COLOR_TYPE_RGB, 16},
        {"colour 16 keyed", PNG_COLOR_TYPE_RGB, 16, true},
        {"colour and alpha 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"colour and alpha 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 2 with alpha", PNG_COLOR_TYPE_PALETTE, 2, true},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette 8 with alpha", PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    // 20 layouts, each with and without interlacing and gamma, make 80 files.
    for (const Layout& layout : layouts) {
        for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
            for (const bool linearGamma : {false, true}) {
                const StoredPicture stored = Store(layout, interlace, linearGamma);
                EXPECT_EQ(FirstDifference(Picture::Decode(stored.file), stored.pixels), "")
                    << layout.name << (interlace ? ", interlaced" : "") << (linearGamma ? ", gamma 1.0" : "");
            }
        }
    }
}

// A header and the start of the pixels: what a reader knows before the rows.
Bytes HeaderClaiming(png_uint_32 width, png_uint_32 height) {
    PngWriter writer;
    png_set_IHDR(writer.png(), writer.info(), width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png(), writer.info());
    const uint8_t noPixels[] = {0x78, 0x9C, 0x03, 0x00};
    // The chunk is written directly because going through rows would take real ones: 100,000 of
    // them at 400,000 bytes each.
    png_write_chunk(writer.png(), reinterpret_cast<png_const_bytep>("IDAT"), noPixels, sizeof noPixels);
    return writer.Take();
}

TEST(Pictures, APngOver8192PixelsASideIsRefusedBeforeItsRowsAreRead) {
    // 8193 by 1 is a tiny picture, so the limit must apply to each side and not to the area.
    for (const auto& [width, height] : {std::pair{100'000u, 100'000u}, {8193u, 1u}, {1u, 8193u}}) {
        EXPECT_THROW(Picture::Decode(HeaderClaiming(width, height)), RangeError) << width << "x" << height;
    }
    // A side of exactly 8192 passes the size check, and the file then fails for its missing
    // pixels, with the other kind of error.
    EXPECT_THROW(Picture::Decode(HeaderClaiming(8192, 1)), FormatError);
}

}  // namespace
}  // namespace Engine
