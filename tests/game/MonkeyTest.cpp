#include <fmt/format.h>

#include "orvik/script/CLuaNetwork.h"
#include "orvik/script/LuaBinder.h"
#include "platform/engine/assets/Asset.h"
#include "platform/runtime/Files.h"
#include "support/game/GameTest.h"
#include "tool/Pack.h"

namespace Orvik {
namespace {

using Binding::Member;

const char* RoleName(Member::Role role) {
    constexpr const char* names[] = {"call", "static", "get", "set", "staticGet", "staticSet"};
    return names[static_cast<int>(role)];
}

// One row for each overload of each exported member: the class, the name, the role and the parameters' types.
std::string MemberTable() {
    Binding::LuaState state;
    LuaBinder::Bind(state);
    CLuaNetwork::Register(state);
    std::string rows;
    for (const ScriptClass& type : state.Classes().All()) {
        for (const Member& member : type.Members()) {
            for (const Binding::Overload& overload : member.overloads) {
                rows += fmt::format("{{'{}', '{}', '{}'", type.ToString(), member.name, RoleName(member.role));
                for (const auto& parameter : overload.parameters) rows += ", '" + parameter.typeName(state) + "'";
                rows += "},\n";
            }
        }
    }
    return "return {\n" + rows + "}";
}

std::string Setting(const char* variable, const char* otherwise) {
    const char* value = std::getenv(variable);
    return value ? value : otherwise;
}

using ScriptMonkey = GameTest;

// ORVIK_MONKEY_SEED and ORVIK_MONKEY_CALLS make other and longer runs; with ORVIK_MONKEY_TRACE every call is printed.
TEST_F(ScriptMonkey, NoCallFromAScriptCrashesOrHangsTheGame) {
    const std::string repository = Files::FolderOf(DataFolder()), bundles = repository + "/sample/game/bundles/";
    const int calls = std::stoi(Setting("ORVIK_MONKEY_CALLS", "20000"));
    std::string assets;
    for (const std::string& path : Files::FolderExists(bundles) ? Files::ListTree(bundles) : Arguments()) {
        const Bytes content = Files::ReadAll(bundles + path);
        Write("bundles/" + path, std::string(content.begin(), content.end()));
        assets += "'" + AssetKind::NameOf(path) + "', ";
    }
    Write("Runtimes/Lua/members.lua", MemberTable());
    Write("Runtimes/Lua/run.lua",
          fmt::format("return {{seed = {}, calls = {}, trace = {}, assets = {{{}}}}}",
                      Setting("ORVIK_MONKEY_SEED", "1"), calls, std::getenv("ORVIK_MONKEY_TRACE") != nullptr, assets));
    WriteMain(Files::ReadText(repository + "/tests/game/monkey.lua"));
    Pack();
    // A ring of Nodes that a script closes lives until the script breaks it, and the monkey breaks none.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);

    const Outcome outcome =
        Play("await the monkey is done\nshot after.png\nquit", {"--frames", std::to_string(calls / 10 + 1000)});
    const size_t tail = std::min<size_t>(outcome.errors.size(), 12000);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.substr(outcome.errors.size() - tail);
    EXPECT_THAT(outcome.printed.empty() ? "" : outcome.printed.back(), testing::StartsWith("the monkey is done"));
}

}  // namespace
}  // namespace Orvik
