// Prints the reference of all that scripts see, as the binding has it.

#include <fmt/format.h>

#include <map>
#include <set>

#include "orvik/script/CLuaNetwork.h"
#include "orvik/script/LuaBinder.h"
#include "orvik/script/LuaGlobals.h"
#include "platform/runtime/Text.h"

namespace {

using Binding::Member;
using Binding::Module;
using Binding::Overload;
using Binding::ScriptClass;
using Role = Member::Role;

constexpr auto kPreface = R"(# What scripts see

Written by `scripts/script-api` from the export lists in `src/orvik/script/`. Do not edit it.

`Class.Name` belongs to the class; `object:Name()` and `object.Name` to its objects, which also have the members of the
class's base. `type?` may be nil or left out. `...` is any number of any values. [protocol.md](protocol.md) says more
of `Network`, whose buffers and blobs are numbered handles.
An `Event` has `AddListener`, `RemoveListener`, `RemoveAllListeners` and `Invoke`.)";

bool IsCallbackType(const ScriptClass& type) {
    return !type.GetKind() && type.Members().empty();
}

bool IsHidden(const ScriptClass& type) {
    return type.ModuleName() == Module::kHidden;
}

// A module's functions are a class without a name.
std::string TitleOf(const ScriptClass& type) {
    if (type.Name().empty()) return type.ModuleName().empty() ? "Global functions" : type.ModuleName();
    return IsHidden(type) ? type.Name() : type.ToString();
}

std::string ResultOf(const Member& member, const Overload& overload) {
    const std::string name = overload.resultName(member.state);
    return name.empty() ? "" : ": " + name;
}

std::string SignatureOf(const Member& member, const Overload& overload) {
    if (overload.mostCount == INT32_MAX) return overload.signature;
    std::vector<std::string> names;
    for (const Binding::Parameter& parameter : overload.parameters.subspan(member.role == Role::Method))
        names.push_back(parameter.typeName(member.state));
    return "(" + Runtime::Text::Join(names, ", ") + ")" + ResultOf(member, overload);
}

bool Has(const ScriptClass& type, const std::string& name, Role role) {
    return std::ranges::any_of(type.Members(), [&](const Member& m) { return m.name == name && m.role == role; });
}

// Empty for a setter, which its getter's line tells of.
std::string LineOf(const ScriptClass& type, const Member& member, const Overload& overload) {
    const std::string table = type.Name().empty() ? type.ModuleName() : type.Name();
    const std::string classWide = (table.empty() ? "" : table + ".") + member.name;
    const std::string result = ResultOf(member, overload);
    const auto property = [&](const std::string& name, Role setter) {
        return fmt::format("`{}{}`{}", name, result, Has(type, member.name, setter) ? "" : " (read only)");
    };
    if (member.name == ".gui") return "reading any other name gives the element with that update key";
    if (member.name == ".sui") return "assigning to any other name sets, shows or hides that element";
    switch (member.role) {
        case Role::Static: return fmt::format("`{}{}`", classWide, SignatureOf(member, overload));
        case Role::Method: return fmt::format("`object:{}{}`", member.name, SignatureOf(member, overload));
        case Role::StaticGetter: return property(classWide, Role::StaticSetter);
        case Role::Getter: return property("object." + member.name, Role::Setter);
        default: return "";
    }
}

// Members are sorted, since their order, like that of the hidden classes, follows the linker's.
void PrintClass(const ScriptClass& type) {
    fmt::print("\n### {}\n\n", TitleOf(type));
    if (type.Base()) fmt::print("Base: `{}`\n\n", TitleOf(*type.Base()));
    std::set<std::string> lines;
    for (const Member& member : type.Members()) {
        for (const Overload& overload : member.overloads) lines.insert(LineOf(type, member, overload));
    }
    lines.erase("");
    for (const std::string& line : lines) fmt::print("- {}\n", line);
}

void PrintReference(const std::deque<ScriptClass>& classes) {
    fmt::print("{}\n\n## Classes and functions\n", kPreface);
    std::map<std::string, const ScriptClass*> hidden;
    for (const ScriptClass& type : classes) {
        if (IsHidden(type)) {
            hidden[type.Name()] = &type;
        } else if (!IsCallbackType(type)) {
            PrintClass(type);
        }
    }

    fmt::print("\n## Objects whose class scripts cannot name\n");
    for (const auto& [name, type] : hidden) PrintClass(*type);

    fmt::print("\n## Callback constructors\n\nA plain function also serves wherever a callback is asked for.\n\n");
    for (const ScriptClass& type : classes) {
        if (IsCallbackType(type)) fmt::print("- `{}(function, table?)`\n", type.ToString());
    }
}

}  // namespace

int main() {
    Binding::LuaState state;
    Orvik::OpenFrameworkLibs(state);
    LuaBinder::Bind(state);
    Orvik::CLuaNetwork::Register(state);
    PrintReference(state.Classes().All());
}
