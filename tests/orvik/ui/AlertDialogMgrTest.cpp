/*
 * Tests the one alert box that all callers of AlertDialogMgr share: which callback runs, what the
 * box covers and how it copes with long text. The AlertBox fixture creates the manager in its
 * constructor, and the static Show calls depend on that; NoAlertBox leaves it out to get the
 * error. A test shows a message, answers it with a click on a button looked up by key, and
 * compares the names that the Note callbacks left in mCalls.
 */
#include "orvik/ui/AlertDialogMgr.h"

#include "orvik/ui/widgets/UIButton.h"
#include "platform/engine/Screen.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class AlertBox : public UiTest {
protected:
    AlertBox() { AlertDialogMgr::GetInstance(); }

    UIView& Box() const { return Require(Root().Find("CANVAS_SYSTEM/ui_alertbox")->GetComponent<UIView>()); }
    // A frame passes before the click, so a box shown just now is pressed in its updated state.
    void Answer(const std::string& button) {
        Step();
        Click(Require(Box().GetUI(button)));
    }
    // The callback holds the fixture's pointer, so it must not run after the test has ended.
    DelegateMethod Note(const std::string& name) {
        return [this, name](const Value&) { mCalls.push_back(name); };
    }

    Names mCalls;
};

TEST_F(AlertBox, OnlyTheLatestCallbackRunsAndOnlyOnOk) {
    AlertDialogMgr::ShowOkCancel("Quit", "No", "Yes", "Really?", Note("cancelled"));
    Answer("bt_cancel");
    EXPECT_FALSE(Box().sceneObject().IsActive());

    AlertDialogMgr::Show("First", "OK", "", Note("replaced"));
    // Second replaces First together with its callback. Its own callback shows Third while the
    // first press of bt_ok is still being handled, so the closing of Second must not close Third
    // too; the second press then needs an open box.
    AlertDialogMgr::Show("Second", "OK", "",
                         [&](const Value&) { AlertDialogMgr::Show("Third", "OK", "", Note("third")); });
    EXPECT_FALSE(Box().GetUI("bt_cancel")->sceneObject().IsActive());
    Answer("bt_ok");
    Answer("bt_ok");
    EXPECT_THAT(mCalls, ElementsAre("third"));
    EXPECT_FALSE(Box().sceneObject().IsActive());
}

TEST_F(AlertBox, ItCoversWhateverCameLaterAndGrowsWithItsText) {
    // The view is wider than the screen and is put on the system canvas after the box was made.
    // The box must still come out on top, and a click 500 to the side of its middle must not reach
    // E_BELOW.
    ShowView(R"({"rect": {"size": [3000, 900]}, "components": [{"type": "UISprite", "color": "#4A8F6A"},
        {"type": "UIButton", "MsgClickable": {"EnvetPressClickKey": "E_BELOW"}}]})");
    Ui().AddToCanvas(GameUIMgr::kSystemCanvas, Ui().GetTopView());
    const RectTransform& box = Box().transform().Find("box")->rectTransform();

    AlertDialogMgr::Show("提示", "确定", "网络连接失败，请检查网络后重试。", {});
    Click(box, {500, 0});
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    EXPECT_THAT(PixelAt(*Box().GetUI("bt_ok"), {100, 0}), IsColor(Color32(0x2F, 0x7D, 0xE8).ToColor()));
    const float lowest = box.Size().y;

    Screen::Resize(2340, 1080);
    AlertDialogMgr::ShowOkCancel("Update available", "Later", "Download",
                                 "Version 1.4 brings the <color=#FFC857>Frozen Coast</color>, two new heroes and many "
                                 "repairs. The download is 48 MB, and is best made over a wireless network.\nGo on?",
                                 {});
    Step();
    EXPECT_GT(box.Size().y, lowest);
    EXPECT_THAT(PixelAt(*Box().GetUI("bt_cancel"), {100, 0}), IsColor(Color32(0x37, 0x44, 0x5C).ToColor()));
}

TEST_F(AlertBox, AMessageTooLongForTheScreenScrollsAndItsButtonsCanBePressed) {
    std::string message;
    for (int i = 0; i < 26; ++i) message += "The server could not finish the request. ";
    const auto onScreen = [this](const std::string& key) {
        const Component& button = Require(Box().GetUI(key));
        const Vector2 half = button.rectTransform().Size() / 2.0f;
        // Two opposite corners are enough, since the button is not rotated.
        for (const Vector2& corner : {-half, half}) {
            const Vector2 point = ScreenPointOf(button, corner);
            if (point.x < 0 || point.y < 0 || point.x > 1280 || point.y > 720) return false;
        }
        return true;
    };

    const RectTransform& text = Require(Box().GetUI("content")).rectTransform();

    AlertDialogMgr::Show("Notice", "OK", message, Note("ok"));
    Step();
    EXPECT_TRUE(onScreen("bt_ok"));
    // The drag starts in the middle of the text's parent and goes up by 200. The text only has to
    // pass 100, which leaves room for how the scrolling settles in the 30 frames.
    const Vector2 middle = ScreenPointOf(*text.Parent());
    Drag(middle, middle + Vector2(0, 200));
    Step(30);
    EXPECT_GT(text.AnchoredPosition().y, 100);
    Answer("bt_ok");
    AlertDialogMgr::ShowOkCancel("Notice", "Later", "Retry", message, Note("retry"));
    Step();
    EXPECT_TRUE(onScreen("bt_ok") && onScreen("bt_cancel"));
    // The scroll position left by the first message must not carry over to the next one.
    EXPECT_NEAR(text.AnchoredPosition().y, 0, 0.01);
    Answer("bt_ok");
    EXPECT_THAT(mCalls, ElementsAre("ok", "retry"));
    EXPECT_FALSE(Box().sceneObject().IsActive());
}

using NoAlertBox = UiTest;

TEST_F(NoAlertBox, ShowingIsAnError) {
    AlertDialogMgr::ShowOkCancel("", "", "", "", {});
    ExpectError("AlertDialogMgr is not init");
    AlertDialogMgr::Close();
}

}  // namespace
}  // namespace Orvik
