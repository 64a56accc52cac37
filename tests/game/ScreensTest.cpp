#include "platform/runtime/Text.h"
#include "support/device/Photographer.h"
#include "support/game/GameTest.h"

namespace Orvik {
namespace {

using namespace Engine;
using testing::ElementsAre;

class PackedScreens : public GameTest {
protected:
    void WritePicture(const std::string& path, Color color) const {
        Write(path, Text::AsText(Picture(8, 8, color).EncodePng()));
    }
    Color32 MiddleOf(const std::string& shot) const {
        return Picture::Decode(Text::AsBytes(mFolder.Read(shot))).At(640, 360);
    }
};

TEST_F(PackedScreens, AViewIsShownTappedClosedAndComesBackResetFromThePool) {
    WritePicture("bundles/ui_atlas_common/red.png", {1, 0, 0});
    WritePicture("bundles/ui_atlas_common/green.png", {0, 1, 0});
    Write("bundles/ui_atlas_common/borders.json", R"({"red": [2, 2, 2, 2]})");
    Write("bundles/ui_view_shop.object.json", R"({"rect": {}, "components": [{"type": "UIView"}], "children": [
        {"rect": {"position": [0, 200]}, "components": [{"type": "UILabel", "mUpdateKey": "title"}]},
        {"rect": {}, "components": [
            {"type": "UISprite", "mUpdateKey": "face", "sprite": {"asset": "common@red"}, "autoRevert": true},
            {"type": "UIButton", "MsgClickable": {"EnvetPressClickKey": "E_BUY", "ExtendParam": ["sword", "3"]}}]},
        {"rect": {}, "components": [{"type": "UISprite"}, {"type": "UIButton", "mUpdateKey": "bt_ok"}]}]})");
    WriteMain(R"(
        local ui, view = Orvik.GameUIMgr.GetInstance()
        function OnMainStart()
            ui:AddCanvasPanel("main", 10)
            ui:ShowView("main", "ui_view_shop", true)
        end
        function OnHandleEventMsg(key, first, second)
            if key == "E_VIEW_ON_SHOW" and not view then
                view = first
                view.title, view.face, view.bt_ok = "Shop", "common@green", false
                print("shown", view.title.text)
            elseif key == "E_VIEW_ON_SHOW" then
                print("again", first == view, view.face.sprite.name, view.face.sprite.border.x)
            elseif key == "E_BUY" then
                print(key, first, second)
                ui:CloseView(view, true, true)
                ui:ShowView("main", "ui_view_shop", true)
            end
        end)");
    Pack();

    EXPECT_THAT(
        Cleanly(Play("await shown\nwait 15\nshot before.png\ndown 0 640 360\nup 0\nwait 10\nshot after.png\nquit\n")),
        ElementsAre("shown\tShop", "E_BUY\tsword\t3", "again\ttrue\tcommon@red\t2"));
    EXPECT_THAT(MiddleOf("before.png"), IsColor({0, 1, 0}));
    EXPECT_THAT(MiddleOf("after.png"), IsColor({1, 0, 0}));
}

}  // namespace
}  // namespace Orvik
