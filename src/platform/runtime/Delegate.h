#pragma once

#include <type_traits>
#include <utility>

#include "platform/runtime/Value.h"

namespace Runtime {

// What a delegate calls. The script binding adds its own kind.
template <class Signature>
class Callable;

template <class Result, class... Args>
class Callable<Result(Args...)> : public Object {
public:
    virtual Result Call(Args... args) = 0;
    virtual bool Equals(const Callable& other) const { return this == &other; }
};

template <class Signature>
class Delegate;

// A callback that can be compared, so that it can be taken out of a list again. It may be reassigned or destroyed
// from inside its own call.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Target = Callable<Result(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    explicit Delegate(Ref<Target> target) : mTarget(std::move(target)) {}

    // Equal only to its own copies.
    template <class Function>
        requires(!std::same_as<Function, Delegate>) && std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Function function) : mTarget(New<Closure<Function>>(std::move(function))) {}

    // Calls a member function, or a lambda whose first parameter is the owner, for as long as `owner` lives, and does
    // nothing afterwards. This is the form for any callback that would otherwise capture `this`. Two delegates of the
    // same owner and member function are equal.
    template <std::derived_from<Object> Owner, class Operation>
        requires std::is_invocable_r_v<Result, Operation&, Owner&, Args...>
    Delegate(Owner* owner, Operation operation) : mTarget(New<Bound<Owner, Operation>>(owner, std::move(operation))) {}

    Result operator()(Args... args) const {
        const Ref<Target> running = mTarget;
        return running->Call(std::forward<Args>(args)...);
    }

    void CallIfSet(Args... args) const {
        if (mTarget) (*this)(std::forward<Args>(args)...);
    }
    // For a callback that takes one Value: calls it with nothing.
    void CallIfSet() const
        requires(sizeof...(Args) == 1 && (std::same_as<Args, const Value&> && ...))
    {
        CallIfSet(Value());
    }

    explicit operator bool() const { return mTarget; }
    bool operator==(const Delegate& other) const {
        return mTarget && other.mTarget ? mTarget->Equals(*other.mTarget) : !mTarget && !other.mTarget;
    }

    Target* GetTarget() const { return mTarget; }

private:
    template <class Function>
    struct Closure final : Target {
        explicit Closure(Function function) : function(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        Function function;
    };

    template <class Owner, class Operation>
    struct Bound final : Target {
        Bound(Owner* owner, Operation operation) : owner(owner), operation(std::move(operation)) {}

        Result Call(Args... args) override {
            const Held<Owner> running = owner;
            if (!running) return Result();
            if constexpr (std::is_member_function_pointer_v<Operation>) {
                return static_cast<Result>((*running.*operation)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(operation(*running, std::forward<Args>(args)...));
            }
        }

        bool Equals(const Target& other) const override {
            if constexpr (std::is_member_function_pointer_v<Operation>) {
                const auto* bound = dynamic_cast<const Bound*>(&other);
                return bound && bound->owner.Get() == owner.Get() && bound->operation == operation;
            } else {
                return this == &other;
            }
        }

        Handle<Owner> owner;
        Operation operation;
    };

    Ref<Target> mTarget;
};

using Action = Delegate<void()>;

}  // namespace Runtime
