#pragma once

#include "platform/binding/Records.h"

namespace Binding {

// Stands for its values, each as an argument of its own.
struct Spread {
    std::span<const Value> values;
};

// A script's function, for the host to call.
class LuaFunction : public ScriptValue {
public:
    using ScriptValue::ScriptValue;

    // A protected call: a script's error is thrown as a ScriptError. Once the state has closed, and while it is lent
    // out, the result is the type's default; in the second case the call itself is made later.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) {
        LuaState* state = State();
        if (!state) return Result();
        if (state->IsLentOut()) {
            state->WhenAtHand([self = Ref(this), ... kept = Keep(args)] { self->Call(Restore(kept)...); });
            return Result();
        }

        const Stack stack = state->Top();
        const StackGuard guard(stack);
        Reserve(stack, sizeof...(Args));
        Push(stack);
        (PushArgument(stack, args), ...);
        state->ProtectedCall(stack, lua_gettop(stack) - guard.Top() - 1, std::is_void_v<Result> ? 0 : 1);
        if constexpr (!std::is_void_v<Result>) return Read<Result>(stack, guard.Top() + 1);
    }

private:
    struct KeptSpread {
        Value::Array values;
    };

    static void Reserve(Stack stack, size_t count) {
        if (!lua_checkstack(stack, ToInt(static_cast<double>(count + LUA_MINSTACK)))) {
            throw RangeError("Too many arguments for a call into the scripts");
        }
    }
    static void PushArgument(Stack stack, const auto& argument) { Binding::Push(stack, argument); }
    static void PushArgument(Stack stack, Spread spread) {
        Reserve(stack, spread.values.size());
        for (const Value& value : spread.values) Binding::Push(stack, value);
    }

    // An argument in a form that outlasts the call.
    template <class T>
    static auto Keep(const T& argument) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(argument);
        } else if constexpr (std::is_pointer_v<T>) {
            return Held<Object>(AsObject(argument));
        } else if constexpr (std::is_polymorphic_v<T>) {
            return Held<Object>(AsObject(&argument));
        } else {
            return argument;
        }
    }
    static KeptSpread Keep(Spread spread) { return {{spread.values.begin(), spread.values.end()}}; }
    static const auto& Restore(const auto& kept) { return kept; }
    static Spread Restore(const KeptSpread& kept) { return {kept.values}; }
};

// Wherever the host asks for a callback, a script gives a function, or nil for none.
template <class Result, class... Args>
struct Convert<Delegate<Result(Args...)>> {
    using Callback = Delegate<Result(Args...)>;
    using Target = typename Callback::Target;

    static Match Matches(Stack stack, int index) {
        return lua_isfunction(stack, index) ? Match::Exact : Convert<Target*>::Matches(stack, index);
    }
    static Callback Read(Stack stack, int index) {
        if (lua_isfunction(stack, index))
            return Callback(Ref<Target>(New<ScriptTarget>(New<LuaFunction>(stack, index))));
        if (Matches(stack, index) == Match::None) RejectArgument(stack, index, "function");
        return Callback(Ref<Target>(Convert<Target*>::Read(stack, index)));
    }
    // One of the host's own goes as an object that can only be passed back.
    static void Push(Stack stack, const Callback& callback) {
        const auto* script = As<ScriptTarget>(callback.GetTarget());
        script ? script->function->Push(stack) : Convert<Target*>::Push(stack, callback.GetTarget());
    }
    static std::string Name(LuaState& state) {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + Convert<std::remove_cvref_t<Args>>::Name(state)), ...);
        return "function(" + names + ")";
    }

private:
    struct ScriptTarget final : Target {
        explicit ScriptTarget(Ref<LuaFunction> function) : function(std::move(function)) {}

        Result Call(Args... args) override { return function->Call<Result>(args...); }
        bool Equals(const Target& other) const override {
            const auto* script = dynamic_cast<const ScriptTarget*>(&other);
            return script && script->function->IsSame(*function);
        }

        Ref<LuaFunction> function;
    };
};

}  // namespace Binding
