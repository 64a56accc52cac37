/*
 * Packs folders of pictures into atlas bundles and checks both the result and the messages for bad
 * input. Pack puts the given files under ui_atlas_bag and hands them to AtlasFolder; the first
 * test loads the packed files back through the UI manager, the second expects each fault to be
 * thrown with a telling text.
 */
#include "orvik/ui/AtlasFolder.h"

#include "platform/engine/graphics/Texture2D.h"
#include "platform/runtime/Text.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class AtlasFolders : public UiTest {
protected:
    static FileTree Pack(const Contents& files) {
        FileTree tree;
        for (const auto& [path, content] : files) tree["ui_atlas_bag/" + path] = Text::ToBytes(content);
        return AtlasFolder::Pack("ui_atlas_bag", tree, "bundles/");
    }
};

TEST_F(AtlasFolders, EveryPictureKeepsItsPixelsAndItsNeighboursOut) {
    // Blue flips between 0 and 255, so pictures with successive numbers differ strongly. Red peaks
    // at 40 * 6 = 240 and stays within a byte.
    const auto colorOf = [](int i) { return Color32(i * 6, 255 - i, i % 2 * 255); };
    Contents pictures{{"borders.json", R"({"7": [1, 2, 3, 4]})"}}, packed;
    for (int i = 1; i <= 40; ++i) pictures[std::to_string(i) + ".png"] = Png(i * 3, 50 - i, colorOf(i).ToColor());
    for (const auto& [path, content] : Pack(pictures)) packed[path] = Text::AsText(content);
    AddFiles("ui_atlas_bag", packed);

    for (int i = 1; i <= 40; ++i) {
        const Sprite& sprite = Require(Ui().GetSprite("bag@" + std::to_string(i)));
        // The area is one pixel larger on each side than the sprite. It must hold the sprite's
        // colour throughout, so the edge is repeated outwards and no neighbour shows there.
        const Rect rect = sprite.GetRect(), around = Rect::Between(rect.Min() - 1.f, rect.Max() + 1.f);
        EXPECT_EQ(rect.Size(), Vector2(i * 3, 50 - i));
        EXPECT_EQ(CountPixels(As<Texture2D>(&sprite.GetTexture())->GetPicture(), colorOf(i), around),
                  around.width * around.height);
    }
    EXPECT_EQ(Ui().GetSprite("bag@7")->Border(), Vector4(1, 2, 3, 4));
}

TEST_F(AtlasFolders, AFaultNamesItsFile) {
    const std::string png = Png(8, 8);
    const std::pair<Contents, std::string> cases[] = {
        {{{"a.png", "no picture"}}, "bundles/ui_atlas_bag/a.png: "},
        {{{"a.png", png}, {"bag@a.png", png}}, "also the sprite bag@a"},
        {{{"a.png", png}, {"borders.json", R"({"b": [1, 1, 1, 1]})"}}, "borders.json: b: there is no such picture"},
        {{{"a.png", png}, {"borders.json", R"({"a": [5, 0, 5, 0]})"}}, "does not fit"},
        {{{"a.png", Png(8191, 1)}}, "more than 8192 pixels"}};
    for (const auto& fault : cases) EXPECT_THAT([&] { Pack(fault.first); }, FailsWith(fault.second));
}

}  // namespace
}  // namespace Orvik
