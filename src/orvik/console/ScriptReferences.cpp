/*
 * Builds the text reports on what the scripts hold, which the system board shows and logs. Each
 * getter starts with StateAtHand and returns a plain message when there is no state to ask, so the
 * board has something to show either way. The two reference reports walk the same list of objects
 * and differ in what they count and how they sort.
 */
#include <fmt/core.h>

#include <algorithm>

#include "orvik/console/ConsoleView.h"
#include "orvik/core/Debugger.h"
#include "orvik/script/LuaFramework.h"
#include "platform/binding/LuaFunction.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {
namespace {

using Binding::LuaState;
using Counts = OrderedMap<std::string, int>;

constexpr const char* kNoHost = "No script host is running";

// Null also while the module loader has the state.
LuaState* StateAtHand() {
    LuaState* state = LuaFramework::GetInstance().State();
    return state && !state->IsLentOut() ? state : nullptr;
}

// Prefers the name under which the class is exported to the scripts. An object whose class is not
// found there goes by its own TypeName.
std::string FullTypeName(LuaState& state, const Object& object) {
    const Binding::ScriptClass* exported = state.Classes().Find(typeid(object));
    return exported ? exported->ToString() : object.TypeName();
}

// Null for an object that is not the engine's.
const std::string* EngineName(Object* object) {
    // The result points at the name held by the object, so it must be used while the object is
    // alive.
    if (const auto* sceneObject = As<SceneObject>(object)) return &sceneObject->Name();
    if (const auto* component = As<Component>(object)) return &component->Name();
    if (const auto* asset = As<Asset>(object)) return &asset->Name();
    return nullptr;
}

}  // namespace

std::string ConsoleView::GetLuaRefInfo() {
    LuaState* state = StateAtHand();
    if (!state) return kNoHost;
    Counts counts;
    // An entry whose object is gone is still held by the scripts, so it is counted under
    // "(destroyed)" and not skipped.
    for (const Held<Object>& object : state->Objects().Objects(state->Top()))
        ++counts[object ? FullTypeName(*state, *object) : "(destroyed)"];

    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    // Being stable, the sort keeps the map's order among equal counts: A 2, B 5, C 2 comes out as
    // B, A, C.
    std::ranges::stable_sort(sorted, std::greater(), [](const auto& entry) { return entry.second; });
    std::string text;
    for (const auto& [type, count] : sorted) text += fmt::format("{} : {}\n", type, count);
    return text;
}

std::string ConsoleView::GetLuaRefEngineObject() {
    LuaState* state = StateAtHand();
    if (!state) return kNoHost;
    Counts counts;
    for (const Held<Object>& object : state->Objects().Objects(state->Top())) {
        if (const std::string* name = EngineName(object))
            ++counts[fmt::format("{}({})", *name, FullTypeName(*state, *object))];
    }

    std::string text;
    for (const auto& [key, count] : counts) text += fmt::format("{}   |   {}\n", key, count);
    return text;
}

std::string ConsoleView::GetLuaGInfo() {
    LuaState* state = StateAtHand();
    if (!state) return kNoHost;
    const Ref<Binding::LuaFunction> function = state->GetFunction("LOG_G_INFO");
    if (!function) return "The scripts define no LOG_G_INFO";
    try {
        // An error thrown by the script is logged and its text returned as the report, so it does
        // not break off the drawing of the board.
        return function->Call<std::string>();
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return error.what();
    }
}

}  // namespace Orvik
