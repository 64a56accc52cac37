#pragma once

#include <vector>

#include "orvik/core/Delegates.h"

namespace Orvik {

// This frame's touches, by index. An index without a touch gives false, 0 or the zero vector. Positions are (x, y, 0)
// in pixels from the lower left.
class DeviceInput {
public:
    // The movement, in pixels a frame, at which HorizontalDelta and VerticalDelta reach 1.
    static inline float DeltaZoom = 20;
    static inline bool IsDoubleDowning = false;

    static bool HasTouch();
    // The touch began in this frame.
    static bool Down(int index);
    static bool Down();
    // The touch ended in this frame, and was not cancelled.
    static bool Up(int index);
    static bool Up();
    // The touch is there, in whatever phase.
    static bool Press(int index);
    static bool Press() { return HasTouch(); }

    static Vector3 DownPosition(int index);
    static Vector3 PressPosition(int index) { return DownPosition(index); }
    static std::vector<Vector3> DownPositions();
    static std::vector<Vector3> PressPositions() { return DownPositions(); }

    // From -1 to 1.
    static float HorizontalDelta(int index);
    static float VerticalDelta(int index);
    // The pinch of the first two touches, in pixels: positive when they move apart.
    static float ScrollDelta();

    // True when touch 0 begins for the second time within `duration` scaled seconds, whatever the index.
    static bool DoubleDown(int index, float duration);
};

}  // namespace Orvik
