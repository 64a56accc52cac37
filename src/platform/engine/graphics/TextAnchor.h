/*
 * Gives text nine anchors, with their names for data and their place as a fraction of the text's
 * extent.
 */
#pragma once

#include "platform/engine/assets/Data.h"

namespace Engine {

// The order counts: AnchorPoint works out column and row from the values, three to a row, top row
// first.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline EnumNames<TextAnchor> NamesOf(TextAnchor) {
    using enum TextAnchor;
    return {{"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
            {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
            {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
}

// (0, 0) for the lower left, (1, 1) for the upper right.
inline Vector2 AnchorPoint(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // Rows count downwards while y grows upwards. UpperRight is 2: column 2, row 0, hence (1, 1).
    return Vector2(column, 2 - row) / 2.0f;
}

}  // namespace Engine
