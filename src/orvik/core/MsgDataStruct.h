#pragma once

#include <string>

#include "orvik/core/OrderedMap.h"

namespace Orvik {

// A small table of texts, read from the phone's messages and written for the scripts.
class MsgDataStruct {
public:
    // An empty key is ignored.
    void SetValue(const std::string& key, const std::string& value);
    std::string GetValue(const std::string& key, const std::string& defaultValue) const;

    // Adds the pairs of "{a=1,b='two'}". Quotes are dropped, and a value cannot hold a comma.
    void SetTable(const std::string& table);
    // Lua source that returns the table.
    std::string Serialize() const;

private:
    OrderedMap<std::string, std::string> mHashData;
};

}  // namespace Orvik
