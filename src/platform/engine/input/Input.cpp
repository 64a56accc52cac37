#include "platform/engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

namespace Engine {
namespace {

struct State {
    std::deque<std::variant<Touch, Key, std::string>> posted;
    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::string text;
    Gyroscope gyroscope;
};

State& state = *new State;

// Each of these returns false for an event that has to wait for the next frame.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        if (event.phase == TouchPhase::Began) state.touches.push_back(event);
        return true;
    }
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
    state.keys.push_back(key);
    return true;
}

bool Apply(const std::string& text) {
    if (!state.keys.empty()) return false;
    state.text += text;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(state.keys, key) != 0;
}

std::span<const Key> Input::KeysDown() {
    return state.keys;
}

const std::string& Input::TypedText() {
    return state.text;
}

Gyroscope& Input::Gyro() {
    return state.gyroscope;
}

void Input::PostTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state.posted.emplace_back(Touch{fingerId, phase, position});
}

void Input::PostKey(Key key) {
    state.posted.emplace_back(key);
}

void Input::PostText(std::string_view text) {
    state.posted.emplace_back(std::string(text));
}

void Input::BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    state.keys.clear();
    state.text.clear();

    const auto apply = [](const auto& event) { return Apply(event); };
    while (!state.posted.empty() && std::visit(apply, state.posted.front())) state.posted.pop_front();
}

}  // namespace Engine
