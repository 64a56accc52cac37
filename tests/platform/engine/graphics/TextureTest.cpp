/*
 * Checks loading of PNG and JPEG files, whole and damaged, the limits on size, pasting, a sprite's
 * coordinates and the reuse of temporary render textures. Gradient gives a picture whose rows can
 * be told apart, so a flipped or shifted result shows; EncodeJpeg and LoadFile take it through a
 * file and the asset loader.
 */
#include <turbojpeg.h>

#include "platform/engine/graphics/RenderTexture.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture2D.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// Dark below and bright above, with noise so that the files are not all header.
Picture Gradient() {
    Picture picture(32, 16);
    for (int y = 0; y < 16; ++y) {
        // Red grows by 16 a row, from 0 at the bottom to 240 at the top, while the noise in green
        // stays below 16.
        for (int x = 0; x < 32; ++x) picture.At(x, y) = Color32(y * 16, x * y * 7 % 16, 0, 255 - x);
    }
    return picture;
}

Bytes EncodeJpeg(const Picture& picture) {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    // This is the largest size the result can have, so the encoder need not reallocate and out
    // keeps pointing into file. The encoder then replaces size with the true length, to which the
    // file is cut.
    unsigned long size = tjBufSize(picture.Width(), picture.Height(), TJSAMP_444);
    Bytes file(size);
    uint8_t* out = file.data();
    tjCompress2(encoder.get(), &picture.Pixels().front().r, picture.Width(), 0, picture.Height(), TJPF_RGBA, &out,
                &size, TJSAMP_444, 95, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC);
    file.resize(size);
    return file;
}

Ref<Asset> LoadFile(const std::string& path, Bytes bytes) {
    return AssetKind::LoaderFor(path)({path, AssetKind::NameOf(path), std::move(bytes)});
}

TEST(Textures, PngKeepsEveryPixelAndJpegStandsUpright) {
    EXPECT_TRUE(Picture::Decode(Gradient().EncodePng()) == Gradient());

    const Ref<Texture2D> texture = As<Texture2D>(LoadFile("sky.jpg", EncodeJpeg(Gradient())));
    EXPECT_EQ(texture->Size(), Vector2(32, 16));
    EXPECT_NEAR(texture->GetPixel(5, 0).r, 0, 0.05);
    // Row 99 is clamped to the top one, whose red is 240 / 255 = 0.94. JPEG is lossy, hence the
    // tolerance.
    EXPECT_NEAR(texture->GetPixel(5, 99).r, 0.94, 0.05);
}

TEST(Textures, ACutFileIsAnErrorThatNamesItAndAGarbledOneNeverCrashes) {
    for (const Bytes& whole : {Gradient().EncodePng(), EncodeJpeg(Gradient())}) {
        // The last bytes of a PNG file hold no pixels.
        for (size_t size = 0; size < whole.size() - 12; ++size) {
            const Bytes cut(whole.data(), whole.data() + size);
            EXPECT_THAT([&] { LoadFile("ui/cut.png", cut); }, FailsWith("ui/cut.png: ")) << size;

            Bytes garbled = whole;
            garbled[size] ^= 0x55;
            Texture2D texture(3, 3);
            // A garbled file may still decode, but a refused one must leave the texture as it was.
            EXPECT_TRUE(texture.LoadImage(garbled) || texture.Size() == Vector2(3, 3));
        }
    }
}

TEST(Textures, APictureOver8192PixelsASideIsRefused) {
    Bytes jpeg = EncodeJpeg(Gradient());
    const Bytes frameMarker = {0xFF, 0xC0};
    // The height follows the marker's 2 bytes, a length of 2 and a precision of 1, and the width
    // comes next. Four bytes of 0xF0 make both 0xF0F0, which is 61680.
    const auto heightAndWidth = std::ranges::search(jpeg, frameMarker).begin() + 5;
    std::fill_n(heightAndWidth, 4, 0xF0);
    EXPECT_THAT([&] { Picture::Decode(jpeg); }, FailsWith("not 61680x61680"));

    EXPECT_NO_THROW(Texture2D(8192, 1));
    EXPECT_THROW(Texture2D(8193, 1), RangeError);
    EXPECT_THROW(Texture2D(1, 1).Resize(4, 0), RangeError);
    EXPECT_THROW(RenderTexture(-1, 4), RangeError);
}

TEST(Textures, PastingLeavesOutWhatFallsOutside) {
    Picture picture(4, 4);
    // The offset is where the source's corner lands, so (0, 3) receives source pixel (0 + 3, 3 -
    // 2). The second paste starts just past the right edge and changes nothing.
    picture.Paste(Gradient(), -3, 2);
    picture.Paste(Gradient(), 4, 0);
    EXPECT_TRUE(picture.At(0, 3) == Gradient().At(3, 1));
    EXPECT_TRUE(picture.At(3, 1) == Color32(0, 0, 0, 0));
}

TEST(Textures, ASpriteKnowsItsCoordinatesInsideAndOutsideItsBorder) {
    const auto texture = New<Texture2D>(64, 32);
    // The border is left, bottom, right, top. Inside it the sprite starts at 16 + 8 = 24 of 64, or
    // 0.375, and is 32 - 8 - 16 = 8 wide, or 0.125.
    const Sprite sprite(*texture, {16, 8, 32, 16}, {8, 0, 16, 8});
    EXPECT_EQ(sprite.OuterUv(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(sprite.InnerUv(), (Rect{0.375f, 0.25f, 0.125f, 0.25f}));
}

TEST(Textures, ATemporaryIsReusedOnceDroppedAndFreedOnceIdle) {
    Ref<RenderTexture> held = RenderTexture::GetTemporary(8, 8);
    const Handle<RenderTexture> first = held;
    EXPECT_NE(RenderTexture::GetTemporary(8, 8).Get(), first.Get());
    held = nullptr;
    EXPECT_NE(RenderTexture::GetTemporary(8, 4).Get(), first.Get());
    // One trim spares a texture used since the last one; the second trim in a row below frees it.
    // The Handle does not keep it alive and turns false.
    RenderTexture::TrimTemporaries();
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8).Get(), first.Get());
    RenderTexture::TrimTemporaries();
    RenderTexture::TrimTemporaries();
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Engine
