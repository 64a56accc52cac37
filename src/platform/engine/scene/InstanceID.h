#pragma once

#include "platform/runtime/Object.h"

namespace Engine {

// A number that no other living object has, and that an object which has just ended did not have either. It is
// negative, and so never one that a script made up as a tag of its own.
inline int InstanceID(const Runtime::Object& object) {
    constexpr uint32_t kIndexBits = 22, kSign = 1u << 31;
    const Runtime::Slot slot = object.Watch();
    return static_cast<int>(kSign | slot.generation << kIndexBits | slot.index);
}

}  // namespace Engine
