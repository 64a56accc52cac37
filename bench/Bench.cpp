/*
 * Measures time, heap allocations and resident memory for the benches, and prints each figure as a
 * row of the table. Replacing operator new lets one shared counter see the allocations of every
 * thread, so Allocations needs only the difference before and after the work. The paired Seconds
 * calls the single one for one run at a time and keeps the minimum itself.
 */
#include "Bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/runtime/Clock.h"

namespace {

std::atomic<int64_t> allocations = 0;

void PrintRow(std::string_view name, double figure, std::string_view target, std::string_view verdict) {
    fmt::print("| {:<84} | {:>10.4g} | {:<10} | {:<6} |\n", name, figure, target, verdict);
}

}  // namespace

// The standard array and nothrow forms call this one by default and so are counted too; the
// over-aligned forms are not.
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Not inlined, or the compiler sees memory from new reach free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Bench {

double Seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    // Any measured time beats this; with zero runs it is also the result.
    double best = INFINITY;
    for (int run = 0; run < runs; ++run) {
        if (prepare) prepare();
        const double start = Runtime::Clock::RealNow();
        work();
        best = std::min(best, Runtime::Clock::RealNow() - start);
    }
    return best;
}

Pair Seconds(const Side& first, const Side& second, int runs) {
    Pair best{INFINITY, INFINITY};
    const auto measure = [](const Side& side, double& fastest) {
        fastest = std::min(fastest, Seconds(side.work, 1, side.prepare));
    };
    for (int run = 0; run < runs; ++run) {
        // With 5 runs, `first` leads in rounds 0, 2 and 4, and `second` in rounds 1 and 3.
        if (run % 2 == 0) {
            measure(first, best.first);
            measure(second, best.second);
        } else {
            measure(second, best.second);
            measure(first, best.first);
        }
    }
    return best;
}

int64_t Allocations(const std::function<void()>& work) {
    const int64_t before = allocations;
    work();
    return allocations - before;
}

int64_t ResidentBytes() {
    int64_t mapped = 0, resident = 0;
    // The file counts in pages, and its first field is read only to reach the second.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void Report(std::string_view name, double figure, Target target) {
    // A figure equal to the limit is met, so AtMost(0) accepts 0. NaN misses either kind of
    // target.
    const bool isMet = target.isUpper ? figure <= target.limit : figure >= target.limit;
    PrintRow(name, figure, fmt::format("{} {:g}", target.isUpper ? "<=" : ">=", target.limit),
             isMet ? "met" : "MISSED");
    EXPECT_TRUE(isMet) << name;
}

void Report(std::string_view name, double figure) {
    PrintRow(name, figure, "", "");
}

}  // namespace Bench
