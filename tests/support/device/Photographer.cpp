/*
 * Reads the screen back as a picture and answers questions about its pixels through gmock
 * matchers. Counting and measuring share one scan, which walks the pixels row by row and hands the
 * place of each match to a visitor. Saving a picture is a side effect of taking it and depends on
 * the environment alone; the test gets the same picture either way.
 */
#include "support/device/Photographer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/graphics/Graphics.h"
#include "platform/runtime/Files.h"

namespace Engine {
namespace {

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(Color32(expected))) {
    const Color off = arg.ToColor() - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance;
}

template <class Visitor>
void ForEachMatch(const Picture& picture, const testing::Matcher<Color32>& matcher, Visitor visit) {
    // Most pixels are like the one before, and a matcher is slow.
    std::optional<Color32> last;
    bool matches = false;
    int index = 0;
    for (const Color32 pixel : picture.Pixels()) {
        // The empty start differs from any pixel, so the matcher is asked about the first one too.
        if (std::exchange(last, pixel) != pixel) matches = matcher.Matches(pixel);
        if (matches) visit(Vector2(index % picture.Width(), index / picture.Width()));
        ++index;
    }
}

void Save(const Picture& picture, const std::string& folder, int number) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), number);
    // A parameterised test has slashes in its names, which would otherwise be read as folders.
    std::ranges::replace(name, '/', '-');
    Files::CreateFolder(folder);
    Files::Replace(Files::Join(folder, name), picture.EncodePng());
}

}  // namespace

Picture Photographer::Shoot() {
    // Holds the driver to what phones have.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    Picture picture = Graphics::DrawScreen().ReadPixels();
    if (const char* folder = std::getenv("ORVIK_PICTURES")) Save(picture, folder, ++mShots);
    return picture;
}

testing::Matcher<Color32> IsColor(Color expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

int CountPixels(const Picture& picture, const testing::Matcher<Color32>& matcher, Rect area) {
    int count = 0;
    ForEachMatch(picture, matcher, [&](Vector2 place) { count += area.Contains(place); });
    return count;
}

Rect ExtentOf(const Picture& picture, const testing::Matcher<Color32>& matcher) {
    std::optional<Rect> extent;
    ForEachMatch(picture, matcher, [&](Vector2 place) {
        const Rect before = extent.value_or(Rect::Between(place, place));
        // The added 1 takes in the pixel's own area: matches at (3, 5) and (7, 5) give a rectangle
        // from (3, 5) to (8, 6).
        extent = Rect::Between(glm::min(before.Min(), place), glm::max(before.Max(), place + 1.0f));
    });
    return extent.value_or(Rect());
}

void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace Engine
