#pragma once

#include "platform/binding/Module.h"
#include "platform/binding/ScriptFile.h"
#include "support/engine/EngineTest.h"

namespace Binding {

// A state with the base scripts, and no classes but those that the test exports.
class BindingTest : public EngineTest {
protected:
    void StartScripts() {
        ExportOwnClasses(Globals());
        mState->LinkClasses();
        for (const std::string name : {"State", "Mathf", "Vector3", "Quaternion", "Vector2", "Vector4", "Color", "Ray",
                                       "Bounds", "RaycastHit", "Touch", "LayerMask", "Plane", "TypeOf", "ValueType"}) {
            const Stack stack = mState->Top();
            const StackGuard guard(stack);
            const std::string path = SourcePath("data/Runtimes/Base/" + name + ".lua");
            ASSERT_EQ(qzlua_dofilebuffer(stack, path.c_str(), name.c_str(), 0), 0) << TextAt(stack, -1);
        }
        mState->Start();
    }

    Module Globals() { return Module(*mState); }
    void Lua(std::string_view code) { mState->DoString(code, "test"); }

    std::optional<LuaState> mState{std::in_place};
};

}  // namespace Binding
