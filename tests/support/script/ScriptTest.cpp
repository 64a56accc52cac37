/*
 * Connects a test to the one Lua host: the constructor collects printed lines in the rig and binds
 * two ports to the host, and the static helpers write scripts below the script root or run code in
 * the host's state. That state must exist before code is run or a global is set, because State
 * passes it through Require.
 */
#include "support/script/ScriptTest.h"

#include "orvik/core/GlobalSettings.h"
#include "orvik/core/Ports.h"
#include "platform/binding/LuaFunction.h"
#include "platform/binding/Print.h"
#include "platform/runtime/Files.h"

namespace Orvik {
namespace {

Binding::LuaState& State() {
    return Require(LuaFramework::GetInstance().State());
}

}  // namespace

ScriptRig::ScriptRig() {
    Binding::SetPrinter([this](const std::string& line) { mPrinted.push_back(line); });
    Ports::Get().isLuaFrameworkInit = {&LuaFramework::GetInstance(), &LuaFramework::IsLuaFrameworkInit};
    Ports::Get().sendLuaEventMsg = {&LuaFramework::GetInstance(), &LuaFramework::SendLuaEventMsg};
}

ScriptRig::~ScriptRig() {
    // The printer set in the constructor captures this rig, so it has to go before mPrinted does.
    Binding::SetPrinter(nullptr);
}

void ScriptRig::WriteScript(const std::string& path, std::string_view code) {
    const std::string file = GlobalSettings::ScriptPath() + path;
    Files::CreateFolder(Files::FolderOf(file));
    Files::Replace(file, code);
}

void ScriptRig::InstallBaseScripts(const std::string& from) {
    Files::CreateFolder(GlobalSettings::ScriptPath() + "Lua");
    for (const std::string& name : Files::ListFiles(from))
        WriteScript("Base/" + name, Files::ReadText(from + "/" + name));
}

void ScriptRig::Lua(std::string_view code) {
    State().DoString(code, "test");
}

Value ScriptRig::Eval(const std::string& expression) {
    // Eval("1 + 2") defines Evaluate with the body "return 1 + 2" and calls it. The name is a Lua
    // global that the next Eval defines anew.
    Lua("function Evaluate() return " + expression + " end");
    return State().GetFunction("Evaluate")->Call<Value>();
}

void ScriptRig::SetGlobal(const std::string& name, const Value& value) {
    State().SetGlobal(name, value);
}

}  // namespace Orvik
