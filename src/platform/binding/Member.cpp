/*
 * Carries a script's call to the C++ function behind a member and brings back its results or one
 * Lua error. Dispatch finds the Member in the closure's upvalue and leaves the work to Call, which
 * picks an overload through Choose and runs its thunk. Rejected arguments and exceptions from the
 * host function leave the same way: Explain words the message in Call's handler, and Dispatch
 * raises it.
 */
#include "platform/binding/Member.h"

#include <fmt/format.h>

#include "platform/binding/LuaState.h"

namespace Binding {
namespace {

constexpr int kFailed = -1;
// More of the Lua stack than a host call takes, with the calls that it makes back.
constexpr int kHostSlots = 4 * LUA_MINSTACK;

bool Takes(const Overload& overload, int count) {
    return count >= overload.leastCount && count <= overload.mostCount;
}

// Of the overloads that can take the arguments, the one with the fewest loose matches wins.
std::optional<int> Looseness(const Overload& overload, Stack stack) {
    if (!Takes(overload, lua_gettop(stack))) return std::nullopt;
    int looseness = 0;
    for (int index = 0; const Parameter& parameter : overload.parameters) {
        const Match match = parameter.match(stack, ++index);
        if (match == Match::None) return std::nullopt;
        looseness += match == Match::Loose;
    }
    return looseness;
}

}  // namespace

// The closure keeps the bare address of this Member, so the Member must not move or end while Lua
// can still call it. Overloads added later do take part, since Call reads them afresh.
void Member::PushClosure(lua_State* L) {
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, Dispatch, 1);
}

std::string Member::Signature(const Overload& overload) const {
    if (overload.mostCount == INT32_MAX) return "(...)";
    std::vector<std::string> names;
    for (const Parameter& parameter : overload.parameters.subspan(HasSelf()))
        names.push_back(parameter.typeName(state));
    return fmt::format("({})", fmt::join(names, ", "));
}

int Member::Dispatch(lua_State* L) {
    // A script that recurses without end overflows here, and not half way through the host's work.
    lua_checkstack(L, kHostSlots);
    const int results = static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)))->Call(L);
    // Raised here, where no C++ handler is open any more.
    return results == kFailed ? lua_error(L) : results;
}

int Member::Call(lua_State* L) const {
    const int count = lua_gettop(L);
    try {
        // Declared inside the try, so that mRunning is restored and a turn taken from the loan is
        // given back before the handler runs.
        const LuaState::HostCall running(state, L);
        const Stack stack{L, state};
        // With nothing to choose between, matching is skipped and a wrong type is left for the
        // thunk to meet. A lone overload that cannot take the count goes to Choose, which then
        // rejects the call.
        const Overload& chosen = overloads.size() == 1 && Takes(overloads[0], count) ? overloads[0] : Choose(stack);
        return chosen.thunk(stack, chosen.function);
    } catch (const std::exception& error) {
        // Comes before the stack is emptied, as ShownName reads the key from it. `count` dates
        // from before the thunk, which may have pushed values since.
        const std::string explanation = Explain(error, count, ShownName(L));
        lua_settop(L, 0);
        // The look-up in Lua calls the setter's stand-in, and the script's line calls the look-up; the getter's is a
        // tail call.
        luaL_where(L, name == ".sui" ? 2 : 1);
        lua_pushlstring(L, explanation.data(), explanation.size());
        lua_concat(L, 2);
        return kFailed;
    }
}

const Overload& Member::Choose(Stack stack) const {
    const Overload* best = nullptr;
    int bestLooseness = INT32_MAX;
    for (const Overload& overload : overloads) {
        const int looseness = Looseness(overload, stack).value_or(INT32_MAX);
        // Equal scores keep the overload listed first: of 1, 0 and 0 the second wins. One that
        // does not fit scores INT32_MAX and so can never become the best.
        if (looseness >= bestLooseness) continue;
        best = &overload;
        bestLooseness = looseness;
    }
    if (!best) RejectArguments(stack);
    return *best;
}

void Member::RejectArguments(Stack stack) const {
    if (HasSelf() && overloads[0].parameters[0].match(stack, 1) == Match::None) {
        // Explain looks for the leading "expected" before it adds its hint about the colon, so the
        // two must change together.
        throw ArgumentError(1, fmt::format("expected {}, got {}", className, ObjectMap::TypeNameAt(stack, 1)));
    }
    std::vector<std::string> expected, given;
    expected.reserve(overloads.size());
    for (const Overload& overload : overloads) expected.push_back(Signature(overload));
    for (int index = 1 + HasSelf(); index <= lua_gettop(stack); ++index) {
        given.push_back(ObjectMap::TypeNameAt(stack, index));
    }
    throw Error(fmt::format("expected {}, got ({})", fmt::join(expected, " or "), fmt::join(given, ", ")));
}

std::string Member::ShownName(lua_State* L) const {
    if (!IsStandIn()) return name;
    switch (lua_type(L, 2)) {
        case LUA_TSTRING:
        case LUA_TNUMBER: {
            size_t length = 0;
            const char* key = lua_tolstring(L, 2, &length);
            return {key, length};
        }
        case LUA_TBOOLEAN: return lua_toboolean(L, 2) ? "true" : "false";
        // As tostring names it.
        default: return fmt::format("{}: {}", luaL_typename(L, 2), lua_topointer(L, 2));
    }
}

std::string Member::Explain(const std::exception& error, int argumentCount, const std::string& shownName) const {
    const std::string member = className.empty() ? shownName : className + "." + shownName;
    const auto* argument = dynamic_cast<const ArgumentError*>(&error);
    if (argument && argument->index == 1 && role == Role::Method) {
        const bool isWrongType = std::string_view(error.what()).starts_with("expected");
        return fmt::format("{}: {}{}", member, error.what(), isWrongType ? " (a method is called with a colon)" : "");
    }
    const bool isCall = role == Role::Method || role == Role::Static;
    // Scripts do not count the object: index 3 of a method is shown as argument 2. An index beyond
    // the arguments given gets no number.
    if (argument && isCall && argument->index <= argumentCount) {
        return fmt::format("{}: argument {}: {}", member, argument->index - HasSelf(), error.what());
    }
    return fmt::format("{}: {}", member, error.what());
}

}  // namespace Binding
