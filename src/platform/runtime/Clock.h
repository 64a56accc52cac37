#pragma once

#include <cstdint>

// Two clocks that only go forward. The game's clock is the real one until somebody steps it by hand; from then on it
// moves only by steps, which makes tests and recorded runs repeatable. Any thread may read them.
namespace Runtime::Clock {

// Seconds since the system started.
double Now();
double RealNow();

// Milliseconds since the system started, wrapping around. Time-outs on the network use the real count.
int32_t TickCount();
int32_t RealTickCount();

// The milliseconds between two tick counts, in either order and across the wrap.
int32_t TicksBetween(int32_t a, int32_t b);

void Step(double seconds);

}  // namespace Runtime::Clock
