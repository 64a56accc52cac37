/*
 * Draws numbers from one generator shared by all callers, seeded by the system until Seed starts a
 * repeatable sequence.
 */
#include "platform/engine/math/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

int Range(int min, int max) {
    // `max` itself is left out: 0 to 3 gives 0, 1 or 2. Equal or crossed limits give `min`.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

}  // namespace Engine::Random
