#pragma once

#include <string>

#include "platform/runtime/Delegate.h"

namespace Binding {

// Where the scripts' `print` goes, a line at a time and without the line's end. Without a printer: to stdout.
void SetPrinter(Runtime::Delegate<void(const std::string& line)> printer);
void Print(const std::string& line);

}  // namespace Binding
