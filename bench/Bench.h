#pragma once

// A bench is a test case that reports figures. It compares things measured in the same run, so that its targets hold
// on any machine. `./check bench` runs each in a process of its own and prints the figures as one table.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace Bench {

// The best of several runs of `work`. `prepare` runs before each, off the clock.
double Seconds(const std::function<void()>& work, int runs = 5, const std::function<void()>& prepare = {});

// One side of a comparison. `prepare` runs before each run of `work`, off the clock, and also serves to bring the
// scene into this side's state.
struct Side {
    std::function<void()> work;
    std::function<void()> prepare;
};

struct Pair {
    double first;
    double second;

    double Ratio() const { return first / second; }
};

// The best of several runs of each side. The two sides take turns, the one that goes first changing each round, so
// that a burst of load on the machine falls on both rather than on one. Every ratio is measured so.
Pair Seconds(const Side& first, const Side& second, int runs = 5);

// How often operator new was called meanwhile, on any thread.
int64_t Allocations(const std::function<void()>& work);

int64_t ResidentBytes();

// Keeps the compiler from dropping the work that made `result`.
template <class T>
void Keep(const T& result) {
    asm volatile("" : : "g"(&result) : "memory");
}

struct Target {
    double limit;
    bool isUpper;
};

inline Target AtMost(double limit) {
    return {limit, true};
}

inline Target AtLeast(double limit) {
    return {limit, false};
}

// Adds a row to the table, and fails the case when the figure misses its target.
void Report(std::string_view name, double figure, Target target);
// A figure that is only for the record.
void Report(std::string_view name, double figure);

}  // namespace Bench
