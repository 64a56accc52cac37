#pragma once

#include "orvik/script/LuaBinder.h"

namespace Orvik {

// Opens a manager's class with the members that every manager shows.
template <class Manager>
Binding::ClassBuilder<Manager> ExportManager(const Module& module, const std::string& name) {
    return module.Class<Manager>(name)
        .template New<>()
        .template Static<&Manager::GetInstance>("GetInstance")
        .template Method<&Manager::OnStart>("OnStart")
        .template Method<&Manager::OnApplicationPause>("OnApplicationPause")
        .template Method<&Manager::OnApplicationQuit>("OnApplicationQuit");
}

}  // namespace Orvik
