#pragma once

// What outsiders supply is fuzzed here, by the program orvik_fuzz; see "./check fuzz". A target takes any bytes. It has
// found a fault when the process crashes, hangs or leaks, when an exception gets out, or when Expect fails.

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Error.h"

namespace Fuzz {

using Inputs = std::vector<std::string>;

struct Target {
    std::string_view name;
    // As many as take a few seconds.
    int quickRuns;
    Inputs (*seeds)();
    void (*run)(const std::string& input);
};

// Define one beside the target's functions.
struct Register {
    explicit Register(const Target& target);
};

void Expect(bool holds, std::source_location site = std::source_location::current());

// Whether `step` turns its input down, which only the program's own errors may do.
template <class Step>
bool Refuses(Step&& step) {
    try {
        step();
        return false;
    } catch (const Runtime::Error&) {
        return true;
    }
}

// The content of a file of the repository.
std::string SourceFile(const std::string& path);

}  // namespace Fuzz
