#pragma once

#include <cstdint>

// The engine's shared generator. Main thread only.
namespace Engine::Random {

void Seed(uint32_t seed);

// From `min` to `max`, which may be given in either order.
float Range(float min, float max);
// From `min` up to but not including `max`; `min` when there is nothing between.
int Range(int min, int max);

}  // namespace Engine::Random
