#pragma once

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

// Where the engine's own systems do their work in a frame:
//
//   input, the phone's messages, Start, [Events], [Physics], Update, routines, [Animation], Start, LateUpdate,
//   [Layout], [BeginGui], OnGUI, OnDrawGizmos, [EndGui], [End], and destroyed objects are freed.
//
// Drawing is no stage: the device asks Graphics for a picture after the frame, when somebody is going to look.
enum class FrameStage { Events, Physics, Animation, Layout, BeginGui, EndGui, End };

// Runs frames. An error in any callback is logged, and the frame goes on.
class Frame {
public:
    // A frame that took as long as the real clock says.
    static void Run();
    // A frame of exactly this length. From the first step on, the game's clocks move by steps alone.
    static void Step(double seconds);

    // For the rest of the process; a system subscribes when it is first used.
    static void Subscribe(FrameStage stage, Action step);

private:
    static void AdvanceTime(double seconds, double gameSeconds);
};

}  // namespace Engine
