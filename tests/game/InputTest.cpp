/*
 * Plays one small panel, a button and an input field, first from an input file and then through a
 * real window. The fixture's constructor writes and packs the game, whose script prints a line for
 * each thing that reaches it, so both tests judge input by what is printed.
 */
#include "support/device/VirtualDisplay.h"
#include "support/game/GameTest.h"

namespace Orvik {
namespace {

using Device::VirtualDisplay;
using testing::ElementsAre;

// A button in the upper left quarter of the screen, and an input field in the lower half.
class PlayersInput : public GameTest {
protected:
    PlayersInput() {
        Write("bundles/panel.object.json", R"({"children": [
            {"name": "eye", "components": [{"type": "Camera", "orthographic": true}]},
            {"name": "canvas", "rect": {},
             "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": {"object": "eye"}},
                            {"type": "GraphicRaycaster"}],
             "children": [
                {"name": "button", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "size": [0, 0]},
                 "components": [{"type": "Image"}, {"type": "Button"}]},
                {"name": "field", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "size": [0, 0]},
                 "components": [{"type": "Text"},
                                {"type": "InputField", "textComponent": {"object": "canvas/field"}}]}]}]})");
        WriteMain(R"(
            function OnMainStart()
                local panel = Orvik.ResourceMgr.GetInstance():LoadObject("panel")
                local function find(class) return panel:GetComponentInChildren(typeof(class)) end
                find(Engine.UI.Button).onClick:AddListener(function() print("clicked") end)
                find(Engine.UI.InputField).onEndEdit:AddListener(print)
                Orvik.LocalDataMgr.GetInstance():SetValue("save", "s", "k", "v")
                Orvik.GameTimeMgr.GetInstance().Timers:Add(0, function() print("shown") end, true)
            end
            function OnHandleEventMsg(key) print(key) end)");
        Pack();
    }
};

TEST_F(PlayersInput, FromAFileTouchesAndTypes) {
    // At 1280x720, with y counted from the bottom, the button spans x 0 to 640 and y 360 to 720.
    // Finger 0 goes down on it but comes up at x 1200, which is no click; finger 3 stays and gives
    // the only one. The last touch, at y 100, lands in the field, where the backspace takes the
    // "!" before enter ends the edit.
    const auto input =
        "await shown\n"
        "down 0 100 700\nmove 0 1200 700\nup 0\n"
        "down 3 100 700\nup 3\n"
        "down 0 100 100\nup 0\ntype two words!\nkey backspace\nkey enter\nquit";
    EXPECT_THAT(Cleanly(Play(input)), ElementsAre("shown", "clicked", "two words"));
}

TEST_F(PlayersInput, InAWindowClicksEscapesAndClosesInOrder) {
    const VirtualDisplay display;
    const auto game = Start({"--size", "320x200"});
    ASSERT_TRUE(game->AwaitOut("shown"));
    // In a 320x200 window the button covers the upper left 160x100 pixels, so 30, 20 from the top
    // left corner hits it.
    VirtualDisplay::Act("search --sync --name '^app$' windowfocus --sync mousemove --window %1 30 20 click 1");
    ASSERT_TRUE(game->AwaitOut("clicked"));
    VirtualDisplay::Act("key Escape");
    ASSERT_TRUE(game->AwaitOut("E_GAME_QUIT"));
    VirtualDisplay::CloseWindow();

    const Outcome outcome = Finish(*game);
    EXPECT_EQ(outcome.exitCode, 0);
    // The system's drivers may write to stderr too.
    EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr("[ERROR]")));
    // The script set this value at its start, and it has to be on disk after a quit that came from
    // closing the window.
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[s]\nk=v\n");
}

}  // namespace
}  // namespace Orvik
