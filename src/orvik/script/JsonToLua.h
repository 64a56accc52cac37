#pragma once

#include <string>

#include "orvik/core/Delegates.h"

namespace Orvik {

// Turns a server's JSON into the text of a Lua table constructor, which scripts then load.
class JsonToLua : public Object {
public:
    // A quick guess: whether there is a colon and both braces, anywhere.
    static bool CheckIsJson(const std::string& jsonText);

    // Whatever the input, the result can do nothing but build a table, and "return " followed by it compiles. White
    // space and `null` stay as they are, and a key of digits becomes a number. Anything but a JSON object or array, one
    // nested more than 180 deep, or one too big for the interpreter to compile, gives "{}", and unless it is empty an
    // error is logged.
    static std::string ParseLua(const std::string& jsonText);
};

}  // namespace Orvik
