#include "orvik/core/MsgDataStruct.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/LuaSource.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

std::string BetweenBraces(const std::string& table) {
    const size_t open = table.find('{'), close = table.find('}');
    if (open == std::string::npos || close == std::string::npos) return table;
    if (close < open) throw FormatError("The table closes before it opens: " + table);
    return table.substr(open, close - open);
}

}  // namespace

void MsgDataStruct::SetValue(const std::string& key, const std::string& value) {
    if (!key.empty()) mHashData[key] = value;
}

std::string MsgDataStruct::GetValue(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = mHashData.Find(key);
    return value ? *value : defaultValue;
}

void MsgDataStruct::SetTable(const std::string& table) {
    if (table.empty()) return Debugger::Warn("MsgDataStruct.setTable param is Empty");
    Debugger::Guard([&] {
        for (const std::string& pair : Text::Lines(Text::Replace(Without(BetweenBraces(table), "{}\""), ",", "\n"))) {
            const size_t equals = pair.find('=');
            if (equals == std::string::npos) continue;
            SetValue(Text::Trim(pair.substr(0, equals)), Without(Text::Trim(pair.substr(equals + 1)), "'"));
        }
    });
}

std::string MsgDataStruct::Serialize() const {
    std::string source = "local data = {}\n";
    for (const auto& [key, value] : mHashData) {
        source += LuaSource::IsName(key) ? "data." + key : "data[" + LuaSource::Quote(key) + "]";
        source += "=" + LuaSource::Quote(value) + "\n";
    }
    return source + "return data";
}

}  // namespace Orvik
