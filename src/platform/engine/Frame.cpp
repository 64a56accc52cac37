/*
 * Runs one frame: AdvanceTime moves the clocks first, then RunPasses calls the engine's systems
 * and the components in a fixed order, so that all of them see the same frame times. Run measures
 * the frame's length and Step is given it. Systems join through Subscribe, which adds to the list
 * of their stage.
 */
#include "platform/engine/Frame.h"

#include <array>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

// After a hitch or a pause the game slows down instead of jumping ahead.
constexpr double kLongestGameStep = 1.0 / 3;

WalkList<Action>& StepsOf(FrameStage stage) {
    // Sized by the last enumerator, so End has to stay last in FrameStage.
    static auto& stages = *new std::array<WalkList<Action>, static_cast<size_t>(FrameStage::End) + 1>;
    return stages[static_cast<size_t>(stage)];
}

void RunStage(FrameStage stage) {
    // Guards each step by itself, so that one that throws does not keep the later ones from
    // running.
    StepsOf(stage).Walk([](const Action& step) { Log::Guard(step); });
}

void RunPasses() {
    Input::BeginFrame();
    Application::DeliverHostMessages();
    Behaviour::StartNewcomers();
    RunStage(FrameStage::Events);
    RunStage(FrameStage::Physics);
    Behaviour::RunPass(Behaviour::Pass::Update);
    RunningRoutine::ResumeAll();
    RunStage(FrameStage::Animation);
    // Components that appeared since the first call get their Start before their first LateUpdate.
    Behaviour::StartNewcomers();
    Behaviour::RunPass(Behaviour::Pass::LateUpdate);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::BeginGui);
    Behaviour::RunPass(Behaviour::Pass::Gui);
    Behaviour::RunPass(Behaviour::Pass::Gizmos);
    RunStage(FrameStage::EndGui);
    RunStage(FrameStage::End);
    Scene::FreeDestroyed();
}

}  // namespace

void Frame::Run() {
    // Measured against the running total and not the last reading, so errors do not add up.
    // Started at 100 with a total of 5, a clock at 105.02 gives 0.02.
    const double elapsed = Clock::Now() - Time::sStartedAt - Time::sUnscaledTime;
    // A hitch of 2 seconds counts in full as unscaled time, but as a third of a second for the
    // game.
    AdvanceTime(elapsed, std::min(elapsed, kLongestGameStep));
    RunPasses();
}

void Frame::Step(double seconds) {
    Clock::Step(seconds);
    AdvanceTime(seconds, seconds);
    // Moves the start so that clock and total agree again; otherwise a later Run would count the
    // difference as elapsed time.
    Time::sStartedAt = Clock::Now() - Time::sUnscaledTime;
    Time::sIsStepped = true;
    RunPasses();
}

void Frame::Subscribe(FrameStage stage, Action step) {
    StepsOf(stage).Add(std::move(step));
}

void Frame::AdvanceTime(double seconds, double gameSeconds) {
    ++Time::sFrameCount;
    Time::sUnscaledDeltaTime = static_cast<float>(seconds);
    Time::sUnscaledTime += seconds;
    Time::sDeltaTime = static_cast<float>(gameSeconds * Time::sTimeScale);
    Time::sScaledTime += gameSeconds * Time::sTimeScale;
}

}  // namespace Engine
