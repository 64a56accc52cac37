/*
 * Routes script output through one process-wide delegate that can be swapped, with a flushed write
 * to stdout as the fallback.
 */
#include "platform/binding/Print.h"

#include <cstdio>

namespace Binding {
namespace {

// Never freed, so it outlasts the destruction of statics at exit.
auto& currentPrinter = *new Runtime::Delegate<void(const std::string&)>;

}  // namespace

void SetPrinter(Runtime::Delegate<void(const std::string& line)> printer) {
    currentPrinter = std::move(printer);
}

void Print(const std::string& line) {
    if (currentPrinter) return currentPrinter(line);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace Binding
