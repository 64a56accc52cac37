#pragma once

namespace Engine::UI {

// The toolkit's share of a frame.
class CanvasUpdate {
public:
    // Fits the canvases and redoes whatever is marked, without waiting for the frame to do so.
    static void Flush();

    // From the first call on, the frames run the toolkit and the cameras draw it.
    static void JoinFrames();
};

}  // namespace Engine::UI
