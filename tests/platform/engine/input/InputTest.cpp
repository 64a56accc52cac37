/*
 * Posts a whole touch before any frame runs and checks that it is spread over two frames and gone
 * in the third.
 */
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using Touches = EngineTest;

TEST_F(Touches, ATapWithinOneFrameStillShowsAsBegunAndThenEnded) {
    Input::PostTouch(7, TouchPhase::Began, {10, 10});
    Input::PostTouch(7, TouchPhase::Moved, {12, 10});
    Input::PostTouch(7, TouchPhase::Ended, {15, 10});

    Step();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The move gets no frame of its own, so its way is counted here: 15 - 10 = 5.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(5, 0));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Engine
