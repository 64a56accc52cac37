/*
 * Checks the two picture widgets of the start screen, a background and a slideshow, by showing
 * JSON views whose components find their textures by object name. The tests write pictures and ini
 * files into the test folder, show a view, step through frames and then read a pixel or a logged
 * error. Thirty default steps make one second.
 */
#include "orvik/ui/widgets/StartScreen.h"

#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class StartScreen : public UiTest {
protected:
    ComLoadRawTexture& Background() {
        return Show<ComLoadRawTexture>(R"({"name": "bg", "rect": {}, "components": [{"type": "UITexture"},
            {"type": "GameUIBg", "bg": {"object": "bg"}},
            {"type": "ComLoadRawTexture", "texture": {"object": "bg"}, "resName": "own.png", "checkConfig": true}]})");
    }
    ComRollRawTexture& Slideshow() {
        return Show<ComRollRawTexture>(R"({"name": "show", "rect": {}, "components": [
            {"type": "ComRollRawTexture", "crossSpeed": 0.2, "texA": {"object": "show/a"}, "texB": {"object": "show/b"}}], "children": [
            {"name": "a", "rect": {}, "components": [{"type": "UITexture"}]},
            {"name": "b", "rect": {}, "components": [{"type": "UITexture"}]}]})");
    }
};

TEST_F(StartScreen, ThePictureIsItsOwnFileOrTheSettingsOneUntilStartUpEnds) {
    EXPECT_FALSE(Background().sceneObject().IsActive());

    // As in the first scene, it starts while the settings are still being read.
    mFolder.Write("assets/vdsettings.ini", "[APP]\nBG_TEXTURE=fallback.png");
    mFolder.Write("home/fallback.png", Png(4, 4, kGreen));
    GameMain::AddRoutine(GlobalSettings::InitGlobalSettings());
    const auto& early = Background();
    EXPECT_FALSE(early.sceneObject().IsActive());
    Step(3);
    EXPECT_THAT(PixelAt(early), IsColor(kGreen));

    mFolder.Write("home/own.png", Png(4, 4, kRed));
    // Both pictures exist by now, so a green pixel here would mean that the settings picture wins
    // over the widget's own.
    const auto& background = Background();
    EXPECT_THAT(PixelAt(background), IsColor(kRed));
    AddTexture("tex_bg_mask");
    MessageMgr::GetInstance().Send(kGameMainStartOver, "", "");
    EXPECT_THAT(PixelAt(background), IsColor(Color::Black()));
}

TEST_F(StartScreen, ASlideshowFadesEachUsablePictureInOverTheLast) {
    mFolder.Write("home/review/red.png", Png(4, 4, kRed));
    mFolder.Write("home/review/green.png", Png(4, 4, kGreen));
    // Section 2 drops out for want of an image and section 3 for its period of 0, which leaves red
    // for 990 ms and green for 490 ms.
    mFolder.Write("home/review/config.ini",
                  "[size]\ncount=4\n[texture_1]\nimage=red.png\nperiod=990\n[texture_2]\nperiod=500\n"
                  "[texture_3]\nimage=red.png\nperiod=0\n[texture_4]\nimage=green.png\nperiod=490\n");
    const auto& show = Slideshow();
    // Frame 29 is at 0.97 s, just before red's time is up. Frame 34 falls into the cross-fade,
    // frame 44 shows green alone, and by frame 59 the show has come round to red.
    Step(29);
    EXPECT_THAT(PixelAt(show), IsColor(kRed));
    Step(5);
    EXPECT_THAT(PixelAt(show), IsColor({0.5f, 0.5f, 0}, 0.2f));
    Step(10);
    EXPECT_THAT(PixelAt(show), IsColor(kGreen));
    Step(15);
    EXPECT_THAT(PixelAt(show), IsColor(kRed));
}

TEST_F(StartScreen, ASlideshowWithoutPicturesSaysWhy) {
    Slideshow();
    ExpectError("config file not exist:");
    for (const auto& [ini, error] : {std::pair("[size]\ncount=many", "count is zero,Do not need to Roll Texture"),
                                     std::pair("[size]\ncount=2000000000", "No Texture To Roll")}) {
        mFolder.Write("home/review/config.ini", ini);
        Slideshow();
        ExpectError(error);
    }

    // The file may come with an upgrade; its pictures lie beside it.
    mFolder.Write("elsewhere.png", Png(4, 4, kRed));
    // Two steps up from home/review is the top of the test folder, where elsewhere.png does exist,
    // so the error comes from the path and not from a missing file.
    mFolder.Write("home/review/config.ini", "[size]\ncount=1\n[texture_1]\nimage=../../elsewhere.png\nperiod=100");
    Slideshow();
    ExpectError("leads out of the folder");
    ExpectError("No Texture To Roll");
}

}  // namespace
}  // namespace Orvik
