#pragma once

#include "orvik/core/Lifecycle.h"
#include "orvik/script/LuaBinder.h"

namespace Orvik {

// Opens a manager's class with what every manager shows to scripts.
template <class T>
Binding::ClassBuilder<T> Manager(const Module& module, const char* name) {
    Binding::ClassBuilder<T> type = module.Class<T>(name);
    if constexpr (std::derived_from<T, IRunable>) type.template Method<&T::Run>("Run");
    return type.template New<>()
        .template Static<&T::GetInstance>("GetInstance")
        .template Method<&T::OnStart>("OnStart")
        .template Method<&T::OnApplicationPause>("OnApplicationPause")
        .template Method<&T::OnApplicationQuit>("OnApplicationQuit");
}

}  // namespace Orvik
