/*
 * Opens an SDL window with a GL ES context and makes its renderer the engine's graphics device.
 * PollEvents updates the screen size and hands on the input; Show copies a finished picture to the
 * window and swaps buffers. The engine draws into render textures, and only Show touches the
 * window's own surface.
 */
#include "platform/device/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "platform/device/GlRenderer.h"
#include "platform/device/WindowEvents.h"
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/QualitySettings.h"

namespace Device {

using namespace Engine;

namespace {

[[noreturn]] void FailToOpen(const char* reason) {
    throw Error(fmt::format("Cannot open a window: {}", reason));
}

template <class T>
T* Made(T* result) {
    if (!result) FailToOpen(SDL_GetError());
    return result;
}

class Video {
public:
    Video() {
        if (!Window::HasDisplay()) FailToOpen("there is no display");
        // Without this list, a display that does not answer gives a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        // Through EGL on X11 too, as when headless.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Otherwise SDL would turn SIGINT and SIGTERM into quit events. The next two hints stop
        // touches from arriving a second time as mouse events, and let the click that focuses the
        // window count as a click.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
        // The attributes apply to windows and contexts created later, so they are set here, before
        // Open runs.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        // The window only receives a colour blit, so it needs no depth buffer.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SDL_Window* Open(const std::string& title, int width, int height) {
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kFlags));
}

}  // namespace

struct Window::State {
    State(const std::string& title, int width, int height) : window(Open(title, width, height), SDL_DestroyWindow) {}

    glm::ivec2 Measure(void (*measure)(SDL_Window*, int*, int*)) const {
        glm::ivec2 size;
        measure(window.get(), &size.x, &size.y);
        // At least 1 in each direction, so that later code never meets an empty size: 800 by 0
        // becomes 800 by 1.
        return glm::max(size, 1);
    }

    // The order of these members matters: SDL must be running before the window opens, the context
    // needs the window, and the renderer needs the context. Destruction runs the other way.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{Made(SDL_GL_CreateContext(window.get())),
                                                                   SDL_GL_DeleteContext};
    GlRenderer renderer;
    WindowEvents events;
    int swapInterval = -1;
};

Window::Window(const std::string& title, int width, int height)
    : mState(std::make_unique<State>(title, width, height)) {
    GraphicsDevice::SetCurrent(&mState->renderer);
    SDL_StartTextInput();
    PollEvents();
}

Window::~Window() {
    // Runs before mState is destroyed, so the engine does not keep a pointer to a dead renderer.
    GraphicsDevice::SetCurrent(nullptr);
}

bool Window::HasDisplay() {
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void Window::PollEvents() {
    // Pumping first lets the sizes below reflect a resize that is still waiting, before any event
    // is handled.
    SDL_PumpEvents();
    const glm::ivec2 pixels = mState->Measure(SDL_GL_GetDrawableSize);
    Screen::Resize(pixels.x, pixels.y);
    // Window units can differ from pixels: on a high-density display, a window of 800 by 600 may
    // have 1600 by 1200 pixels.
    const Vector2 windowSize = mState->Measure(SDL_GetWindowSize);
    for (SDL_Event event; SDL_PollEvent(&event);) mState->events.Handle(event, windowSize);
    Screen::SleepTimeout() == Screen::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Show(const RenderTexture& picture) {
    const int interval = QualitySettings::VSyncCount();
    // The interval is passed to SDL only when it changes. The initial -1 makes the first Show set
    // it for a count of 0 or more.
    if (std::exchange(mState->swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
    const glm::ivec2 pixels = mState->Measure(SDL_GL_GetDrawableSize);
    mState->renderer.Present(picture, pixels.x, pixels.y);
    SDL_GL_SwapWindow(mState->window.get());
}

}  // namespace Device
