#include <fmt/format.h>
#include <fmt/ranges.h>

#include "orvik/script/CLuaNetwork.h"
#include "orvik/script/LuaBinder.h"
#include "platform/engine/assets/Asset.h"
#include "platform/runtime/Files.h"
#include "support/game/GameTest.h"
#include "support/net/TcpPeers.h"
#include "support/runtime/HttpServer.h"
#include "tool/Pack.h"

namespace Orvik {
namespace {

using Binding::Member;

const char* RoleName(Member::Role role) {
    constexpr const char* names[] = {"call", "static", "get", "set", "staticGet", "staticSet"};
    return names[static_cast<int>(role)];
}

// What a function that reads the stack itself says it takes, as "port: integer" and the like.
std::vector<std::string> ListedParameters(std::string_view signature) {
    if (signature == "(...)") return {};
    std::vector<std::string> parameters(1);
    int depth = 0;
    for (const char letter : signature.substr(1)) {
        if (letter == ')' && depth-- == 0) break;
        if (letter == '(') ++depth;
        if (letter == ',' && depth == 0) {
            parameters.emplace_back();
        } else if (letter != ' ' || !parameters.back().empty()) {
            parameters.back() += letter;
        }
    }
    if (parameters.back().empty()) parameters.pop_back();
    return parameters;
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
                for (const auto& parameter : ListedParameters(overload.signature)) rows += ", '" + parameter + "'";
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

using Manner = Testing::TcpPeers::Manner;

// Where the monkey's connections and requests go: peers that echo, drop, stall and refuse, and a web server whose
// answers go from plain to broken.
struct Servers {
    Servers() {
        web.Serve("/ok", "fine");
        web.Serve("/big", std::string(150'000, 'b'));
        web.Answer("/cut", {.body = std::string(5000, 'c'), .cutAfter = 1000});
        web.Answer("/error", {.status = 500});
        web.Answer("/same", {.status = 304});
        web.Answer("/moved", {.status = 302, .headers = {{"Location", "/ok"}}});
        web.Answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
        web.Answer("/away", {.status = 302, .headers = {{"Location", Url(Manner::Stall, "/")}}});
    }

    std::string Url(Manner manner, const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", peers.Port(manner), path);
    }

    // As a Lua table.
    std::string Table() const {
        return fmt::format("{{echo = {}, drop = {}, stall = {}, refused = {}, web = '{}'}}", peers.Port(Manner::Echo),
                           peers.Port(Manner::Drop), peers.Port(Manner::Stall), peers.RefusingPort(), web.Url(""));
    }

    Testing::TcpPeers peers;
    Testing::HttpServer web;
};

using ScriptMonkey = GameTest;

// ORVIK_MONKEY_SEED and ORVIK_MONKEY_CALLS make other and longer runs, and ORVIK_MONKEY_ONLY, a Lua pattern, keeps it
// to the members whose "Class.member" it matches. With ORVIK_MONKEY_TRACE every call is printed, and ORVIK_MONKEY_LOG
// names a file that keeps what the game printed and then what it logged.
TEST_F(ScriptMonkey, NoCallFromAScriptCrashesOrHangsTheGame) {
    const Servers servers;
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
          fmt::format("return {{seed = {}, calls = {}, trace = {}, only = [=[{}]=], assets = {{{}}}, servers = {}}}",
                      Setting("ORVIK_MONKEY_SEED", "1"), calls, std::getenv("ORVIK_MONKEY_TRACE") != nullptr,
                      Setting("ORVIK_MONKEY_ONLY", ""), assets, servers.Table()));
    // For uploads, and for the monkey to clear.
    mFolder.Write("home/monkey/small", "a few bytes");
    mFolder.Write("home/monkey/deeper/large", std::string(200'000, 'l'));
    WriteMain(Files::ReadText(repository + "/tests/game/monkey.lua"));
    Pack();
    // A ring of Nodes that a script closes lives until the script breaks it, and the monkey breaks none.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);

    const Outcome outcome =
        Play("await the monkey is done\nshot after.png\nquit", {"--frames", std::to_string(calls / 10 + 1000)});
    if (const char* log = std::getenv("ORVIK_MONKEY_LOG")) {
        Files::Replace(log, fmt::format("{}\n{}", fmt::join(outcome.printed, "\n"), outcome.errors));
    }
    const size_t tail = std::min<size_t>(outcome.errors.size(), 12000);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.substr(outcome.errors.size() - tail);
    EXPECT_THAT(outcome.printed.empty() ? "" : outcome.printed.back(), testing::StartsWith("the monkey is done"));
}

}  // namespace
}  // namespace Orvik
