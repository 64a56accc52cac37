// Prints the reference of all that scripts see: the exports as the binding has them, and what the base scripts define
// as the notes file gives it. The notes also put words beside exported members. Every name in the notes must be
// defined, and everything that the base scripts define must be in the notes; else it fails, with the names.
//
// script_api NOTES BASE-FOLDER

#include <fmt/format.h>

#include <map>
#include <set>

#include "orvik/script/CLuaNetwork.h"
#include "orvik/script/LuaBinder.h"
#include "orvik/script/LuaConst.h"
#include "orvik/script/LuaGlobals.h"
#include "platform/binding/LuaFunction.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace {

using Binding::Member;
using Binding::Module;
using Binding::Overload;
using Binding::ScriptClass;
using Role = Member::Role;

constexpr auto kPreface = R"(# What scripts see

Written by `scripts/script-api` from the export lists in `src/orvik/script/`, the base scripts in
`data/Runtimes/Base/` and the words in `scripts/script-api-notes.md`. Do not edit it.

`Class.Name` belongs to the class; `object:Name()` and `object.Name` to its objects, which also have the members of the
class's base. `type?` may be nil or left out. `...` is any number of any values. [protocol.md](protocol.md) says more
of `Network`, whose buffers and blobs are numbered handles.
An `Event` has `AddListener`, `RemoveListener`, `RemoveAllListeners` and `Invoke`.)";

// Before the base scripts: what is there already. After State.lua: a record of each value type's members.
constexpr auto kSnapshot = R"(
SCRIPT_API = {before = {}, types = {}}
for name in pairs(_G) do SCRIPT_API.before[name] = true end)";

constexpr auto kRecordValueTypes = R"(
local ValueType = Binding.ValueType
function Binding.ValueType(name, fields)
    local class, properties, constants = ValueType(name, fields)
    SCRIPT_API.types[name] = {class = class, fields = fields, properties = properties, constants = constants}
    return class, properties, constants
end)";

// One line a name, "section<TAB>name", as the reference's lines begin.
constexpr auto kInventory = R"(
function SCRIPT_API_INVENTORY()
    local seen, lines = SCRIPT_API, {}
    local function add(section, key) lines[#lines + 1] = section .. "\t" .. key end
    for name, value in pairs(_G) do
        local recorded = seen.types[name]
        if name:match("^SCRIPT_API") or name == "_VERSION" then
        elseif recorded then
            for key in pairs(recorded.class) do
                if not key:match("^__") then add(name, name .. "." .. key) end
            end
            for key in pairs(recorded.constants) do add(name, name .. "." .. key) end
            for key in pairs(recorded.properties) do add(name, "object." .. key) end
            local fields = recorded.class.New()
            for _, key in ipairs(recorded.fields) do fields[key] = true end
            for key in pairs(fields) do add(name, "object." .. key) end
        elseif type(value) == "table" then
            if not seen.before[name] then
                for key in pairs(value) do add(name, name .. "." .. key) end
            end
        elseif not seen.before[name] or type(value) ~= "function" then
            add("Globals", name)
        end
    end
    table.sort(lines)
    return table.concat(lines, "\n")
end)";

struct Notes {
    struct Section {
        std::vector<std::string> text;
        // Lines of their own, and words beside exported members, by name.
        std::vector<std::string> lines;
        std::map<std::string, std::string> words;
        bool printed = false;
    };

    std::vector<std::string> order;
    std::map<std::string, Section> sections;
    std::set<std::pair<std::string, std::string>> defined;
    std::vector<std::string> faults;
};

// The name that a line starts with: "object:Add" of "`object:Add(number): integer`".
std::string NameOf(std::string_view line) {
    if (!line.starts_with("- `")) return "";
    line.remove_prefix(3);
    size_t end = line.find_first_of("(`");
    end = std::min(end, line.find(": "));
    return std::string(line.substr(0, end));
}

Notes ReadNotes(const std::string& path, const std::string& inventory) {
    Notes notes;
    for (const std::string& entry : Runtime::Text::Lines(inventory)) {
        const auto parts = Runtime::Text::Split(entry, '\t');
        notes.defined.emplace(parts.at(0), parts.at(1));
    }
    Notes::Section* section = nullptr;
    for (const std::string& line : Runtime::Text::Lines(Runtime::Files::ReadText(path))) {
        if (line.starts_with("### ") || line.starts_with("## ")) {
            notes.order.push_back(line.starts_with("### ") ? line.substr(4) : line);
            section = &notes.sections[notes.order.back()];
        } else if (!section) {
            continue;
        } else if (const std::string name = NameOf(line); name.empty()) {
            if (line.starts_with("- ")) {
                section->lines.push_back(line.substr(2));
            } else if (!line.empty()) {
                section->text.push_back(line);
            }
        } else if (notes.defined.erase({notes.order.back(), name})) {
            section->lines.push_back(line.substr(2));
        } else if (line.starts_with("- `" + name + "`")) {
            section->words[name] = line.substr(name.size() + 4);
        } else {
            notes.faults.push_back(fmt::format("{}: {} is not defined", notes.order.back(), name));
        }
    }
    for (const auto& [title, name] : notes.defined)
        notes.faults.push_back(fmt::format("{}: {} has no line", title, name));
    return notes;
}

bool IsCallbackType(const ScriptClass& type) {
    return !type.GetKind() && type.Members().empty();
}

bool IsHidden(const ScriptClass& type) {
    return type.ModuleName() == Module::kHidden;
}

// A module's functions are a class without a name.
std::string TitleOf(const ScriptClass& type) {
    if (type.Name().empty()) return type.ModuleName().empty() ? "Globals" : type.ModuleName();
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

// Members are sorted, since their order, like that of the hidden classes, follows the linker's. A member's words go
// beside its last line.
void PrintClass(const ScriptClass& type, Notes& notes) {
    const std::string title = TitleOf(type);
    Notes::Section& section = notes.sections[title];
    section.printed = true;
    fmt::print("\n### {}\n\n", title);
    for (const std::string& line : section.text) fmt::print("{}\n\n", line);
    if (type.Base()) fmt::print("Base: `{}`\n\n", TitleOf(*type.Base()));
    std::set<std::string> lines(section.lines.begin(), section.lines.end());
    for (const Member& member : type.Members()) {
        for (const Overload& overload : member.overloads) lines.insert(LineOf(type, member, overload));
    }
    lines.erase("");
    std::map<std::string, std::string> words = std::move(section.words);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const std::string name = NameOf("- " + *line);
        const auto next = std::next(line);
        const auto said = words.find(name);
        const bool last = next == lines.end() || NameOf("- " + *next) != name;
        fmt::print("- {}{}\n", *line, last && said != words.end() ? said->second : "");
        if (last && said != words.end()) words.erase(said);
    }
    for (const auto& [name, text] : words) notes.faults.push_back(fmt::format("{}: {} is not exported", title, name));
}

void PrintNoteSection(const std::string& title, Notes::Section& section) {
    section.printed = true;
    fmt::print("\n{}\n\n", title.starts_with("## ") ? title : "### " + title);
    for (const std::string& line : section.text) fmt::print("{}\n", line);
    if (!section.text.empty() && !section.lines.empty()) fmt::print("\n");
    for (const std::string& line : section.lines) fmt::print("- {}\n", line);
}

bool IsExported(const std::deque<ScriptClass>& classes, const std::string& title) {
    return std::ranges::any_of(classes, [&](const ScriptClass& type) { return TitleOf(type) == title; });
}

void PrintReference(const std::deque<ScriptClass>& classes, Notes& notes) {
    fmt::print("{}\n", kPreface);
    for (const std::string& title : notes.order) {
        if (!IsExported(classes, title)) PrintNoteSection(title, notes.sections[title]);
    }

    fmt::print("\n## Classes and functions\n");
    std::map<std::string, const ScriptClass*> hidden;
    for (const ScriptClass& type : classes) {
        if (IsHidden(type)) {
            hidden[type.Name()] = &type;
        } else if (!IsCallbackType(type)) {
            PrintClass(type, notes);
        }
    }

    fmt::print("\n## Objects whose class scripts cannot name\n");
    for (const auto& [name, type] : hidden) PrintClass(*type, notes);

    fmt::print("\n## Callback constructors\n\nA plain function also serves wherever a callback is asked for.\n\n");
    for (const ScriptClass& type : classes) {
        if (IsCallbackType(type)) fmt::print("- `{}(function, table?)`\n", type.ToString());
    }
}

void RunBaseScripts(Binding::LuaState& state, const std::string& folder) {
    state.DoString(kSnapshot, "snapshot");
    for (const std::string name : LuaConst::kBaseScripts) {
        const std::string path = fmt::format("{}/{}.lua", folder, name);
        state.DoString(Runtime::Files::ReadText(path), "@" + path);
        if (name == "State") state.DoString(kRecordValueTypes, "record");
    }
    state.DoString(kInventory, "inventory");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: script_api NOTES BASE-FOLDER\n");
        return 2;
    }
    Binding::LuaState state;
    Orvik::OpenFrameworkLibs(state);
    LuaBinder::Bind(state);
    Orvik::CLuaNetwork::Register(state);
    RunBaseScripts(state, argv[2]);
    const auto inventory = state.GetFunction("SCRIPT_API_INVENTORY");
    Notes notes = ReadNotes(argv[1], inventory->Call<std::string>());
    PrintReference(state.Classes().All(), notes);
    for (const std::string& title : notes.order) {
        if (!notes.sections[title].printed) notes.faults.push_back(fmt::format("{}: no such section", title));
    }
    for (const std::string& fault : notes.faults) fmt::print(stderr, "{}: {}\n", argv[1], fault);
    return notes.faults.empty() ? 0 : 1;
}
