/*
 * Turns the engine's touches, text and keys into the mouse, character and key state that the GUI
 * library reads when its next frame begins. Touches are read afresh each time, while typing goes
 * through a queue that can last over several frames. A frame without a feed ends both: the
 * followed finger and the waiting input are forgotten.
 */
#include "platform/gui/InputFeed.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Gui {
namespace {

using namespace Engine;

constexpr std::pair<Key, ImGuiKey> kEditingKeys[] = {
    {Key::Enter, ImGuiKey_Enter},    {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete},
    {Key::Left, ImGuiKey_LeftArrow}, {Key::Right, ImGuiKey_RightArrow},    {Key::Up, ImGuiKey_UpArrow},
    {Key::Down, ImGuiKey_DownArrow}, {Key::Home, ImGuiKey_Home},           {Key::End, ImGuiKey_End}};

void PressOnly(std::optional<Key> pressed) {
    ImGuiIO& io = ImGui::GetIO();
    // Writes all keys of the table, so the one pressed a frame ago is released here.
    for (const auto& [key, code] : kEditingKeys) {
        io.KeyMap[code] = code;
        io.KeysDown[code] = key == pressed;
        // Or the same key in two frames running would count as held.
        io.KeysDownDuration[code] = -1;
    }
}

}  // namespace

void InputFeed::Feed() {
    const bool wasShown = std::exchange(mLastFrame, Time::FrameCount()) == Time::FrameCount() - 1;
    if (!wasShown) {
        mFinger.reset();
        mTyped.clear();
    }
    FeedTouch(wasShown);
    FeedTyping();
}

// A touch that began before there was anything to see presses nothing.
void InputFeed::FeedTouch(bool wasShown) {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [&](const Touch& candidate) {
        return mFinger ? candidate.fingerId == mFinger : wasShown && candidate.phase == TouchPhase::Began;
    });
    // A canceled touch takes the pointer away, so nothing is clicked; one that ended stays once
    // more, so that its release lands on the control.
    const bool isThere = touch != touches.end() && touch->phase != TouchPhase::Canceled;
    const bool isDown = isThere && !touch->IsOver();
    mFinger = isDown ? std::optional(touch->fingerId) : std::nullopt;

    ImGuiIO& io = ImGui::GetIO();
    io.MouseDown[ImGuiMouseButton_Left] = isDown;
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    if (isThere) {
        const Vector2 position = glm::clamp(touch->position, Vector2(0), Screen::Size());
        // On a screen 1000 high, a touch at y = 900 becomes 100 from the top.
        io.MousePos = {position.x, Screen::Size().y - position.y};
    }
}

void InputFeed::FeedTyping() {
    if (!Input::TypedText().empty()) mTyped.emplace_back(Input::TypedText());
    mTyped.insert(mTyped.end(), Input::KeysDown().begin(), Input::KeysDown().end());

    std::optional<Key> pressed;
    // The step still removes the key that ends the loop. With "ab", Backspace and Enter queued,
    // this frame gets "ab" and Backspace, the next one Enter.
    for (; !mTyped.empty() && !pressed; mTyped.pop_front()) {
        if (const auto* text = std::get_if<std::string>(&mTyped.front())) {
            ImGui::GetIO().AddInputCharactersUTF8(text->c_str());
        } else {
            pressed = std::get<Key>(mTyped.front());
        }
    }
    PressOnly(pressed);
}

}  // namespace Gui
