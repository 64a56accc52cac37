#include "platform/runtime/Error.h"

#include <fmt/core.h>

#include <string_view>

namespace Runtime {
namespace {

std::string Describe(const std::source_location& site) {
    std::string_view file = site.file_name();
    file.remove_prefix(file.rfind('/') + 1);
    return fmt::format("at {} ({}:{})", site.function_name(), file, site.line());
}

}  // namespace

Error::Error(const std::string& message, std::source_location site) : Error(message, Describe(site)) {}

Error::Error(const std::string& message, std::string trace) : runtime_error(message), mTrace(std::move(trace)) {}

NullReferenceError::NullReferenceError(std::source_location site)
    : Error("Null reference: the object is missing or has been destroyed", site) {}

std::string TraceOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own ? own->Trace() : std::string();
}

void ThrowNullReference(std::source_location site) {
    throw NullReferenceError(site);
}

}  // namespace Runtime
