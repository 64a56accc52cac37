#pragma once

#include <gmock/gmock.h>

#include "platform/device/HeadlessDevice.h"
#include "platform/engine/graphics/Picture.h"
#include "support/engine/EngineTest.h"

namespace Engine {

// Takes pictures of the running scene, without a display. Any fixture can have one as a member; it costs nothing
// until the first picture.
class Photographer {
public:
    // The screen as it would be drawn now; no frame is stepped. When the environment variable ORVIK_PICTURES names a
    // folder, the picture is also saved there, as <suite>.<test>.<number>.png.
    Picture Shoot();

    const Device::HeadlessDevice& GetDevice() const { return mDevice; }

private:
    Device::HeadlessDevice mDevice;
    int mShots = 0;
};

class DrawingTest : public EngineTest, public Photographer {};

// For EXPECT_THAT(picture.At(x, y), IsColor({1, 0, 0})). Alpha is not compared.
testing::Matcher<Color32> IsColor(Color expected, float tolerance = 0.02f);

// How many pixels match, in a part of the picture or in all of it.
int CountPixels(const Picture& picture, const testing::Matcher<Color32>& matcher, Rect area = {0, 0, 1e6f, 1e6f});
// The smallest rectangle around the pixels that match; all zero when none does.
Rect ExtentOf(const Picture& picture, const testing::Matcher<Color32>& matcher);

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace Engine
