#include "orvik/ui/widgets/WidgetValues.h"

#include "orvik/core/MessageMgr.h"

namespace Orvik {

bool BoolOf(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag;
    throw Error("The value \"" + value.ToString() + "\" is neither true nor false");
}

double NumberOf(const Value& value) {
    if (const auto number = value.Number()) return *number;
    throw Error("The value \"" + value.ToString() + "\" is not a number");
}

void SendChoice(const std::string& receiver, const std::string& key, const Value& chosen, const std::string& extra) {
    if (!extra.empty()) return SendEvent(receiver, key, {chosen, extra});
    if (!key.empty()) MessageMgr::GetInstance().Send(receiver, key, chosen);
}

void SendEvent(const std::string& receiver, const std::string& key, const Value::Array& arguments) {
    if (!key.empty()) MessageMgr::GetInstance().SendArgs(receiver, key, arguments);
}

}  // namespace Orvik
