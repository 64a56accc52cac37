/*
 * Plays an encoded test video through the upgrade screen and checks the three ways it can end: by
 * itself, by the skip button or by a message.
 */
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/ui/widgets/UIButton.h"
#include "platform/runtime/Text.h"
#include "support/engine/Videos.h"
#include "support/upgrade/UpgradeTest.h"

namespace Orvik {
namespace {

class IntroVideo : public UpgradeTest {
protected:
    void Play(int seconds) {
        Launch();
        const Bytes video = Testing::TestVideo{.frames = seconds * 10}.Encode();
        AddFiles("video_first_res", {{"video_first_res.ogv", std::string(Text::AsText(video))}});
        // Differs from the -1 that holds during playback, so ExpectOver can tell that the old rate
        // came back.
        GameTimeMgr::SetFrameRate(45);
        Step();
        mPlaying = GameMain::AddRoutine(Manager().PlayVideo());
        Step(5);
    }
    void ExpectOver() {
        // Gives the routine a frame to wind up after a click or a message, before its handle is
        // read.
        Step();
        EXPECT_FALSE(mPlaying);
        EXPECT_FALSE(Screen().sceneObject().IsActive());
        EXPECT_EQ(GameTimeMgr::FrameRate(), 45);
    }

    RoutineHandle mPlaying;
};

TEST_F(IntroVideo, PlaysOverTheWholeScreenToItsEnd) {
    Play(2);
    EXPECT_EQ(GameTimeMgr::FrameRate(), -1);
    EXPECT_THAT(Shoot().At(640, 600), IsColor({1, 0, 0}, 0.1f));
    // At 1.3 of 2 seconds red has given way to blue; one second more is past the end.
    StepSeconds(1.3);
    EXPECT_THAT(Shoot().At(640, 600), IsColor({0, 0, 1}, 0.1f));
    EXPECT_TRUE(mPlaying);
    StepSeconds(1);
    ExpectOver();
}

TEST_F(IntroVideo, OffersItsSkipButtonAfterFiveSeconds) {
    Play(20);
    const UIButton& skip = Require(Screen().Get<UIButton>("bt_skip"));
    // Twenty seconds of video cannot run out here, so an end can come from the second click alone.
    StepSeconds(4);
    Click(skip);
    EXPECT_TRUE(mPlaying);
    StepSeconds(1);
    Click(skip);
    ExpectOver();
}

TEST_F(IntroVideo, IsSkippedByAMessage) {
    Play(20);
    MessageMgr::GetInstance().Send("E_GAME_VIDEO_PLAY", "", "");
    ExpectOver();
}

}  // namespace
}  // namespace Orvik
