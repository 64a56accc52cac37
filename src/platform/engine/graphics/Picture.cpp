#include "platform/engine/graphics/Picture.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/runtime/Error.h"

namespace Engine {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8};

bool StartsWith(std::span<const uint8_t> file, std::span<const uint8_t> signature) {
    return file.size() >= signature.size() && std::equal(signature.begin(), signature.end(), file.begin());
}

// The writer's side of libpng, for EncodePng.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw FormatError(fmt::format("Bad PNG picture: {}", message));
    }
    // Negative, since the file's rows run from the top down.
    int Stride() const { return -4 * static_cast<int>(width); }
};

// Reads a PNG file as the values it stores: no gamma, no colour space. libpng reports an error by a longjmp to the
// step that is running, past every frame in between, so those frames own nothing that a destructor would free: the
// steps below keep what they learn in this reader, which lives above them.
struct PngReader {
    // Check `info` before use: without it, there was no memory for libpng.
    explicit PngReader(std::span<const uint8_t> file) : rest(file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        if (!png) return;
        info = png_create_info_struct(png);
        png_set_read_fn(png, this, OnRead);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    [[noreturn]] void Fail() const { throw FormatError(fmt::format("Bad PNG picture: {}", message)); }

    static void OnError(png_structp png, png_const_charp text) {
        auto& reader = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader.message, sizeof reader.message, "%s", text);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}
    static void OnRead(png_structp png, png_bytep data, size_t size) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (size > reader.rest.size()) png_error(png, "the file ends early");
        std::memcpy(data, reader.rest.data(), size);
        reader.rest = reader.rest.subspan(size);
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::span<const uint8_t> rest;
    png_uint_32 width = 0, height = 0;
    char message[200] = "";
};

// Up to the pixels, with the transforms that give 8-bit RGBA rows. False on an error.
bool ReadPngHeader(PngReader& reader) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Palette to colour, grey below 8 bits to 8, and a tRNS chunk to alpha.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    reader.width = png_get_image_width(png, info);
    reader.height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t{reader.width} * 4) png_error(png, "rows that are not 8-bit RGBA");
    return true;
}

// `rows` are the picture's, from the top down. False on an error.
bool ReadPngRows(PngReader& reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_read_image(reader.png, rows);
    return true;
}

Picture DecodePng(std::span<const uint8_t> file) {
    PngReader reader(file);
    if (!reader.info) throw FormatError("Bad PNG picture: out of memory");
    if (!ReadPngHeader(reader)) reader.Fail();
    // libpng holds both sides below 2^31.
    Picture picture(static_cast<int>(reader.width), static_cast<int>(reader.height));
    std::vector<png_bytep> rows(reader.height);
    for (size_t row = 0; row < rows.size(); ++row) {
        rows[row] = &picture.At(0, picture.Height() - 1 - static_cast<int>(row)).r;
    }
    if (!ReadPngRows(reader, rows.data())) reader.Fail();
    return picture;
}

Picture DecodeJpeg(std::span<const uint8_t> file) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int result) {
        if (result != 0) throw FormatError(fmt::format("Bad JPEG picture: {}", tjGetErrorStr2(decoder.get())));
    };
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), file.data(), file.size(), &width, &height, &sampling, &colorSpace));
    if (width == 0) throw FormatError("Bad JPEG picture: it ends before its pixels");
    Picture picture(width, height);
    check(tjDecompress2(decoder.get(), file.data(), file.size(), &picture.Pixels().front().r, width, 0, height,
                        TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
    return picture;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : mWidth(width), mHeight(height) {
    CheckSize(width, height);
    mPixels.assign(static_cast<size_t>(width) * height, fill);
}

void Picture::CheckSize(int width, int height) {
    if (std::min(width, height) >= 1 && std::max(width, height) <= kMaxSide) return;
    throw RangeError(fmt::format("A picture has 1 to {} pixels a side, not {}x{}", kMaxSide, width, height));
}

Picture Picture::Decode(std::span<const uint8_t> file) {
    if (StartsWith(file, kPngSignature)) return DecodePng(file);
    if (StartsWith(file, kJpegSignature)) return DecodeJpeg(file);
    throw FormatError("Not a PNG or JPEG picture");
}

Bytes Picture::EncodePng() const {
    Png png;
    png.width = mWidth;
    png.height = mHeight;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, mPixels.data(), png.Stride(), nullptr));
    file.resize(size);
    return file;
}

void Picture::Paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + source.mWidth, mWidth);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.mHeight, mHeight); ++row) {
        std::copy_n(&source.mPixels[source.IndexOf(left - x, row - y)], right - left, &At(left, row));
    }
}

size_t Picture::IndexOf(int x, int y) const {
    return static_cast<size_t>(std::max(std::min(y, mHeight - 1), 0)) * mWidth + std::max(std::min(x, mWidth - 1), 0);
}

}  // namespace Engine
