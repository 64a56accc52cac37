#pragma once

#include "orvik/script/LuaFramework.h"
#include "support/core/CoreTest.h"

namespace Orvik {

// The real Lua host, with the base scripts installed in the persistent folder.
class ScriptRig {
protected:
    // Prints every event as "E_KEY<tab>argument<tab>...".
    static constexpr auto kPrintingMain = "function OnHandleEventMsg(...) print(...) end";

    ScriptRig();
    ~ScriptRig();

    // `path` is below the script root.
    static void WriteScript(const std::string& path, std::string_view code);
    static void InstallBaseScripts(const std::string& from);

    // Runs a chunk named "test". Its error, a failed assert for one, is thrown, which fails the test.
    static void Lua(std::string_view code);
    // The value of a Lua expression.
    static Value Eval(const std::string& expression);
    static void SetGlobal(const std::string& name, const Value& value);

    // What the scripts printed since the last call.
    std::vector<std::string> TakePrinted() { return std::exchange(mPrinted, {}); }

private:
    std::vector<std::string> mPrinted;
};

// Adds scripts to CoreTest or to any fixture derived from it.
template <class Fixture>
class WithScripts : public Fixture, public ScriptRig {
protected:
    WithScripts() {
        InstallBaseScripts(Fixture::SourcePath("data/Runtimes/Base"));
        Fixture::AddManager(LuaFramework::GetInstance());
    }

    // Goes through the host's whole start, OnMainStart included.
    static void StartScripts(std::string_view mainScript = kPrintingMain) {
        WriteScript("Main.lua", mainScript);
        Fixture::RunRoutine(LuaFramework::GetInstance().InitFrameworkModules());
        LuaFramework::GetInstance().OnMainStart();
    }
};

using ScriptTest = WithScripts<CoreTest>;

}  // namespace Orvik
