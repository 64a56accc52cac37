#pragma once

#include "orvik/core/Delegates.h"

namespace Orvik {

// For a SetValue that takes one type only. Both throw for any other, and for nothing.
bool BoolOf(const Value& value);
double NumberOf(const Value& value);

// Tells the receiver of a choice: `chosen` alone, or followed by `extra` when that is not empty. An empty key sends
// nothing.
void SendChoice(const std::string& receiver, const std::string& key, const Value& chosen, const std::string& extra);
// An empty key sends nothing.
void SendEvent(const std::string& receiver, const std::string& key, const Value::Array& arguments);

}  // namespace Orvik
