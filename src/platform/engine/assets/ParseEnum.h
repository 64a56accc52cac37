#pragma once

#include "platform/engine/assets/Data.h"

namespace Engine {

// By the exact name that the enumeration's NamesOf gives. Throws FormatError for any other text.
template <class Enum>
Enum ParseEnum(std::string_view text) {
    for (const auto& [name, value] : NamesOf(Enum())) {
        if (name == text) return value;
    }
    throw FormatError("\"" + std::string(text) + "\" is no " + TypeName(typeid(Enum)));
}

}  // namespace Engine
