/*
 * Turns SDL events into engine calls, one event at a time. Handle chooses by event type; mouse and
 * fingers both end in PostTouch, which converts window fractions to screen pixels, while keys and
 * text go to Input, and pausing and quitting to Application. The table of fingers is the one thing
 * kept between events, so they have to be handled in the order they arrived.
 */
#include "platform/device/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"

namespace Device {

using namespace Engine;

namespace {

// Two codes may share one engine key. A code that is not listed posts nothing; typed characters
// come through SDL_TEXTINPUT instead.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// `place` is in fractions of the window, from its upper left corner.
void PostTouch(int id, TouchPhase phase, Vector2 place) {
    // Window positions grow downwards and screen positions upwards, hence 1 - y. On a 1280 by 720
    // screen the place (0.25, 0.25) becomes (320, 540).
    Input::PostTouch(id, phase, Vector2(place.x, 1 - place.y) * Screen::Size());
}

void HandleButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    if (event.button != SDL_BUTTON_LEFT) return;
    PostTouch(0, event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
              Vector2(event.x, event.y) / windowSize);
}

void HandleMotion(const SDL_MouseMotionEvent& event, Vector2 windowSize) {
    // Motion without the left button held is mere hovering, and a touch that never began must not
    // move.
    if (event.state & SDL_BUTTON_LMASK) PostTouch(0, TouchPhase::Moved, Vector2(event.x, event.y) / windowSize);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        // The keys that edit text repeat while they are held.
        if (code == event.keysym.sym && !(event.repeat && key == Key::Escape)) Input::PostKey(key);
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
    // A minimised window may come back maximised, so both events resume. SetPaused ignores a state
    // it already has, so maximising a visible window announces nothing.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        Application::SetPaused(false);
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button, windowSize);
        case SDL_MOUSEMOTION: return HandleMotion(event.motion, windowSize);
        case SDL_FINGERDOWN: return HandleFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return HandleFinger(event, TouchPhase::Ended);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_QUIT: return Application::Quit();
        default: return;
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A new finger takes the lowest id that is free.
    const std::optional<int64_t> wanted = phase == TouchPhase::Began ? std::nullopt : std::optional(finger.fingerId);
    // The index in mFingers is the touch id. Looking for nullopt finds a free slot, looking for a
    // finger's id finds its own. With fingers 7 and 9 in slots 0 and 1, lifting 7 frees slot 0 for
    // the next finger, and 9 keeps touch id 1.
    const auto id = static_cast<size_t>(std::ranges::find(mFingers, wanted) - mFingers.begin());
    // A move or lift of a finger that holds no slot has no touch to continue.
    if (id == mFingers.size() && phase != TouchPhase::Began) return;
    if (id == mFingers.size()) mFingers.emplace_back();
    // Lifting empties the slot but never erases it, since erasing would shift the touch ids of the
    // fingers still down.
    mFingers[id] = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives finger positions as fractions of the window already, so no window size is needed
    // here.
    PostTouch(static_cast<int>(id), phase, {finger.x, finger.y});
}

}  // namespace Device
