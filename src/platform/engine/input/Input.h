#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels from the lower left, and since the previous frame.
    Vector2 position;
    Vector2 deltaPosition;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Escape, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct Gyroscope {
    bool enabled = false;
    Quaternion attitude;
    Vector3 gravity{0, -1, 0};
    // Radians a second.
    Vector3 rotationRate;
};

// The player's input for this frame. What the device posts shows from the next frame on, in the order posted; a touch
// shows as begun for one frame and as ended for another, however short it was.
class Input {
public:
    // In the order in which they began.
    static std::span<const Touch> Touches();
    static bool KeyDown(Key key);
    // This frame's keys in order, and the text typed before them.
    static std::span<const Key> KeysDown();
    static const std::string& TypedText();
    static Gyroscope& Gyro();

    static void PostTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void PostKey(Key key);
    static void PostText(std::string_view text);

    static void BeginFrame();
};

}  // namespace Engine
