/*
 * Builds the folder paths of the scripts from the roots that GlobalSettings reports, anew at each
 * call. One branch starts at luaRuntime, the other at luaResDir, and both lie below the persistent
 * path, while bindingCoreDir lies below the application's. Some results end in a slash and some do
 * not, so look before appending a name.
 */
#pragma once

#include <array>
#include <string>

#include "orvik/core/GlobalSettings.h"

// Where scripts lie on the device.
class LuaConst {
public:
    // Below the script root.
    static constexpr const char* kModuleFolder = "Lua";
    static constexpr const char* kBaseFolder = "Base";
    // The files of the base folder, in the order in which they run.
    static constexpr std::array kBaseScripts = {"State", "Mathf",  "Vector3",   "Quaternion",  "Vector2", "Vector4",
                                                "Color", "Ray",    "Bounds",    "RaycastHit",  "Touch",   "LayerMask",
                                                "Plane", "TypeOf", "ValueType", "BindingFlags"};

    static constexpr const char* osDir = "Android";
    static constexpr bool openLuaSocket = false;
    static constexpr bool openRemoteDebugger = false;

    static std::string luaRuntime() { return Orvik::GlobalSettings::PersistentPath() + "/Runtimes"; }
    static std::string luaDir() { return luaRuntime() + "/" + kModuleFolder; }
    // Ends in a slash, unlike luaDir: with "/p" as the persistent path this is
    // "/p/Runtimes/Base/", and luaDir is "/p/Runtimes/Lua".
    static std::string bindingDir() { return luaRuntime() + "/" + kBaseFolder + "/"; }
    static std::string bindingCoreDir() { return Orvik::GlobalSettings::AppPath() + "/Scripts/" + kBaseFolder; }
    static std::string luaResDir() { return Orvik::GlobalSettings::PersistentPath() + "/" + osDir + "/Lua"; }
    static std::string debuggerDir() { return luaResDir() + "/debugger/"; }
};
