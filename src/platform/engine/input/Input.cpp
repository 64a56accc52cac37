/*
 * Holds device events in a queue and turns them into the input state of one frame. BeginFrame
 * first ages the state of the previous frame, then applies events from the front until one
 * declines. That event and those behind it wait for the next frame, which preserves their order.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

namespace Engine {
namespace {

struct InputState {
    std::deque<std::variant<Touch, Key, std::string>> posted;
    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::string text;
    Gyroscope gyroscope;
};

// Never freed, so it stays usable while other static objects are destroyed at exit.
InputState& input = *new InputState;

// Each of these returns false for an event that has to wait for the next frame.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(input.touches, event.fingerId, &Touch::fingerId);
    if (touch == input.touches.end()) {
        // Events for a finger without a touch are dropped. They still count as handled, or they
        // would block the queue.
        if (event.phase == TouchPhase::Began) input.touches.push_back(event);
        return true;
    }
    // Began and the end each need a frame of their own. If Began, Moved and Ended arrive together,
    // the first frame shows Began, and the second shows Ended with the whole movement in
    // deltaPosition.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (event.IsOver()) {
        touch->phase = event.phase;
    } else if (touch->deltaPosition != Vector2()) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Apply(Key key) {
    input.keys.push_back(key);
    return true;
}

bool Apply(const std::string& text) {
    // Text behind a key waits, so that a frame's text comes before its keys. After "ab",
    // Backspace, "c", the first frame has "ab" and Backspace, the next "c".
    if (!input.keys.empty()) return false;
    input.text += text;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return input.touches;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(input.keys, key) != 0;
}

std::span<const Key> Input::KeysDown() {
    return input.keys;
}

const std::string& Input::TypedText() {
    return input.text;
}

Gyroscope& Input::Gyro() {
    return input.gyroscope;
}

void Input::PostTouch(int fingerId, TouchPhase phase, Vector2 position) {
    input.posted.emplace_back(Touch{fingerId, phase, position});
}

void Input::PostKey(Key key) {
    input.posted.emplace_back(key);
}

void Input::PostText(std::string_view text) {
    input.posted.emplace_back(std::string(text));
}

void Input::BeginFrame() {
    std::erase_if(input.touches, [](const Touch& touch) { return touch.IsOver(); });
    // Leaving Began here is what lets Apply accept the finger's next event. The movement restarts
    // from zero.
    for (Touch& touch : input.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    input.keys.clear();
    input.text.clear();

    const auto apply = [](const auto& event) { return Apply(event); };
    while (!input.posted.empty() && std::visit(apply, input.posted.front())) input.posted.pop_front();
}

}  // namespace Engine
