#include "platform/engine/graphics/Picture.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "platform/runtime/Error.h"

namespace Engine {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8};

bool StartsWith(std::span<const uint8_t> file, std::span<const uint8_t> signature) {
    return file.size() >= signature.size() && std::equal(signature.begin(), signature.end(), file.begin());
}

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw FormatError(fmt::format("Bad PNG picture: {}", message));
    }
    // Negative, since the file's rows run from the top down.
    int Stride() const { return -4 * static_cast<int>(width); }
};

Picture DecodePng(std::span<const uint8_t> file) {
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.Check(png_image_finish_read(&png, nullptr, picture.Pixels().data(), png.Stride(), nullptr));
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
