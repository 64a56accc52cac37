#pragma once

#include <memory>
#include <string>

#include "platform/engine/graphics/RenderTexture.h"

namespace Device {

// The game's window on a desktop, and the engine's graphics device while it is open. It can be resized, and the
// engine's screen follows it. The mouse is touch 0; minimising pauses the application, and closing asks it to quit.
//
//     while (!Application::IsQuitRequested()) {
//         window.PollEvents();
//         Frame::Run();
//         window.Show(Graphics::DrawScreen());
//         pacer.Wait(Application::TargetFrameRate());
//     }
class Window {
public:
    // Throws when there is no display, or no OpenGL ES 3.0 on it.
    Window(const std::string& title, int width, int height);
    ~Window();

    // Whether the environment names a display to open a window on.
    static bool HasDisplay();

    // Hands the engine what has happened since the last call.
    void PollEvents();
    void Show(const Engine::RenderTexture& picture);

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Device
