#include "support/device/VirtualDisplay.h"
#include "support/game/GameTest.h"

namespace Orvik {
namespace {

using Device::VirtualDisplay;

using InAWindow = GameTest;

TEST_F(InAWindow, AClickAndEscapeReachTheScriptsAndClosingQuitsInOrder) {
    Write("bundles/panel.object.json", R"({"children": [
        {"name": "eye", "components": [{"type": "Camera", "orthographic": true}]},
        {"name": "canvas", "rect": {},
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": {"object": "eye"}},
                        {"type": "GraphicRaycaster"}],
         "children": [{"name": "upper left", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "size": [0, 0]},
                       "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    WriteMain(R"(
        function OnMainStart()
            local panel = Orvik.ResourceMgr.GetInstance():LoadObject("panel")
            panel:GetComponentInChildren(typeof(Engine.UI.Button)).onClick:AddListener(function() print("clicked") end)
            Orvik.LocalDataMgr.GetInstance():SetValue("save", "s", "k", "v")
            Orvik.GameTimeMgr.GetInstance().Timers:Add(0, function() print("shown") end, true)
        end
        function OnHandleEventMsg(key) print(key) end)");
    Pack();
    Install();

    const VirtualDisplay display;
    const auto game = Start({"--size", "320x200"});
    ASSERT_TRUE(game->AwaitOut("shown"));
    VirtualDisplay::Act("search --sync --name '^app$' windowfocus --sync mousemove --window %1 30 20 click 1");
    ASSERT_TRUE(game->AwaitOut("clicked"));
    VirtualDisplay::Act("key Escape");
    ASSERT_TRUE(game->AwaitOut("E_GAME_QUIT"));
    VirtualDisplay::CloseWindow();

    const Outcome outcome = Finish(*game);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr("[ERROR]")));
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[s]\nk=v\n");
}

}  // namespace
}  // namespace Orvik
