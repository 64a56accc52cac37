// Outside text that becomes Lua source: a server's JSON, and the messages of the phone's application side.

#include <lua.hpp>

#include "Stage.h"
#include "Target.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/LuaSource.h"
#include "orvik/core/MsgDataStruct.h"
#include "orvik/script/JsonToLua.h"
#include "platform/engine/assets/Data.h"

namespace Fuzz {
namespace {

using namespace Orvik;

// The instructions that building a table takes are learnt from an example, since their numbers are not fixed.
constexpr const char* kJudge = R"(
    local funcbc = require("jit.util").funcbc
    local function Operations(chunk)
        local found, at = {}, 0
        while funcbc(chunk, at) do found[funcbc(chunk, at) % 256], at = true, at + 1 end
        return found
    end
    local allowed = Operations(function(...)
        local t = {null, {1}, [0.5] = {}, [300] = {}, a = {}}
        t.a, t.b, t.c, t.d = "text", 0.5, 1, true
        t.e = -t
        return t
    end)
    local onlyNull = setmetatable({}, {__index = function(_, name) assert(name == "null", name) end})

    function BuildsATable(source)
        local chunk = assert(loadstring(source))
        for operation in pairs(Operations(chunk)) do assert(allowed[operation], operation) end
        assert(type(setfenv(chunk, onlyNull)()) == "table")
    end

    function Returns(source, text)
        assert(assert(loadstring(source))() == text)
    end
)";

// Calls one of the functions of kJudge and turns a failed assert into an Error. BuildsATable first
// compares the operations of the chunk with those of the example, and only then runs it, with
// `null` as the one global it may read. A call fails the comparison, and so does a nested
// function, since the example holds neither.
void Judge(const char* question, std::initializer_list<std::string_view> arguments) {
    static lua_State* const L = [] {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        Expect(luaL_dostring(state, kJudge) == 0);
        return state;
    }();
    lua_getglobal(L, question);
    // Passed with its length, so that zero bytes in the text get through.
    for (const std::string_view text : arguments) lua_pushlstring(L, text.data(), text.size());
    if (lua_pcall(L, static_cast<int>(arguments.size()), 0, 0) != 0) throw Error(lua_tostring(L, -1));
}

// To the engine's own parser, which takes a zero byte for the end.
bool IsJsonTable(const std::string& text) {
    Data data;
    return text.find('\0') == std::string::npos && !Refuses([&] { data = Data::Parse(text, "input"); }) &&
           (data.IsTable() || data.IsList());
}

void Json(const std::string& text) {
    const std::string lua = JsonToLua::ParseLua(text);
    // Holds in one direction only: if the conversion reports an error, the engine's parser must
    // not see a table or list in the text either. Text that only the conversion accepts is no
    // failure.
    if (Stage::TakeErrors() > 0) Expect(lua == "{}" && !IsJsonTable(text));
    // Asked after an error too, since "{}" must also be a table.
    Judge("BuildsATable", {"return " + lua});
}

Inputs JsonSeeds() {
    // The strings of the second seed try to close a Lua string or long bracket and call os.exit.
    // If one got out of its quotes, the call would show up among the operations.
    return {R"({"id": 7, "12": [true, false, null, -1.5e+3], "end": {"a b": "\"\\\n\u4e2d\ud83d\ude00"}})",
            R"json([{"\"]=os.exit(),[\"": "]]..os.exit()--"}, [[]]])json"};
}

const Register kJson({"json", 5'000, JsonSeeds, Json});

void Message(const std::string& text) {
    // Nothing is compared here; the receiver just has to cope with the text. The checks below take
    // the same text through the parts that write Lua.
    GameMain::Instance()->SDKEventMsgReceiver(text);

    MsgDataStruct data;
    data.SetTable(text);
    Judge("BuildsATable", {data.Serialize()});
    // Quoting must give back any text byte for byte, with its quotes, backslashes, line breaks and
    // zero bytes.
    Judge("Returns", {"return " + LuaSource::Quote(text), text});
}

Inputs MessageSeeds() {
    // `end` is a reserved word in Lua and `a b` holds a space, so neither can be written as a bare
    // key in a table.
    return {R"(ON_GAME_START;{SYSTEM_VERSION='12',EMULATOR=1,SAFE_OFFSET="44.5"})", "LOG;PAY;done",
            "E_PAY;{end=1,a b='\\'}"};
}

const Register kMessages({"messages", 5'000, MessageSeeds, Message});

}  // namespace
}  // namespace Fuzz
