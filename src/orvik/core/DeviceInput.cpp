/*
 * Answers touch queries from the engine's touch list, read anew on each call. The phase, position
 * and movement at one index come from TouchAt, which puts a still, cancelled touch where there is
 * none. The double tap alone spans frames: it keeps its window in IsDoubleDowning and a routine
 * run by GameMain, so it needs the root component.
 */
#include "orvik/core/DeviceInput.h"

#include <algorithm>

#include "orvik/core/GameMain.h"
#include "platform/engine/input/Input.h"

namespace Orvik {
namespace {

RoutineHandle routineDoubleDown;

// An absent touch lies still at the origin.
Touch TouchAt(int index) {
    // Canceled is none of the phases tested here, so an absent index reads as neither begun, ended
    // nor moved.
    return DeviceInput::Press(index) ? Input::Touches()[static_cast<size_t>(index)]
                                     : Touch{.phase = TouchPhase::Canceled};
}

bool AnyTouchIn(TouchPhase phase) {
    return std::ranges::count(Input::Touches(), phase, &Touch::phase) != 0;
}

float Zoomed(float pixels) {
    return Clamp(pixels / DeviceInput::DeltaZoom, -1.f, 1.f);
}

Routine routine_DoubleDown(float duration) {
    DeviceInput::IsDoubleDowning = true;
    co_await Seconds(duration);
    DeviceInput::IsDoubleDowning = false;
}

}  // namespace

bool DeviceInput::HasTouch() {
    return !Input::Touches().empty();
}

bool DeviceInput::Down(int index) {
    return TouchAt(index).phase == TouchPhase::Began;
}

bool DeviceInput::Down() {
    return AnyTouchIn(TouchPhase::Began);
}

bool DeviceInput::Up(int index) {
    return TouchAt(index).phase == TouchPhase::Ended;
}

bool DeviceInput::Up() {
    return AnyTouchIn(TouchPhase::Ended);
}

bool DeviceInput::Press(int index) {
    return index >= 0 && index < std::ssize(Input::Touches());
}

Vector3 DeviceInput::DownPosition(int index) {
    return {TouchAt(index).position, 0};
}

std::vector<Vector3> DeviceInput::DownPositions() {
    std::vector<Vector3> positions;
    for (const Touch& touch : Input::Touches()) positions.emplace_back(touch.position, 0);
    return positions;
}

float DeviceInput::HorizontalDelta(int index) {
    return Zoomed(TouchAt(index).deltaPosition.x);
}

float DeviceInput::VerticalDelta(int index) {
    return Zoomed(TouchAt(index).deltaPosition.y);
}

float DeviceInput::ScrollDelta() {
    const Touch second = TouchAt(1);
    if (Up(0) || second.phase != TouchPhase::Moved) return 0;
    // A first touch that is not moving is replaced by one at the origin, so the second becomes
    // both rightmost and topmost.
    const Touch first = TouchAt(0).phase == TouchPhase::Moved ? TouchAt(0) : Touch();
    // First at (100, 100) moving (-3, -2), second at (300, 400) moving (5, 4): the second is both,
    // giving 5 + 4 = 9.
    const Touch& rightmost = first.position.x > second.position.x ? first : second;
    const Touch& topmost = first.position.y > second.position.y ? first : second;
    return rightmost.deltaPosition.x + topmost.deltaPosition.y;
}

bool DeviceInput::DoubleDown(int, float duration) {
    if (!Down(0)) return false;
    // Stopping the routine keeps it from closing a later window early. RemoveRoutine always gives
    // true, which is the answer here.
    if (std::exchange(IsDoubleDowning, false)) return GameMain::RemoveRoutine(routineDoubleDown);
    routineDoubleDown = GameMain::AddRoutine(routine_DoubleDown(duration));
    return false;
}

}  // namespace Orvik
