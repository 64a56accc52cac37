/*
 * Packs a colour into four bytes and converts it to and from the float Color.
 */
#pragma once

#include <cstdint>

#include "platform/engine/math/Math.h"

namespace Engine {

// A colour as pictures and vertices store it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;

private:
    // The added half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. A byte that goes
    // through ToColor comes back unchanged.
    static constexpr uint8_t Byte(float channel) { return ToInt<uint8_t>(channel * 255.0 + 0.5); }
};

}  // namespace Engine
