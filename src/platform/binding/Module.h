#pragma once

// What scripts see is listed one member to a line; checks, overload choice and error texts come from the binding.
//
//     module.Class<UIClock, ScriptComponent>("UIClock")
//         .Method<&UIClock::SetClock>("SetClock")
//         .Method("Restart", [](UIClock& clock, std::optional<int> from) { clock.SetClock(from.value_or(0)); })
//         .Property<&UIClock::Speed, &UIClock::SetSpeed>("Speed")
//         .Field<&UIClock::format>("format");
//
// A name listed twice is overloaded. A lambda captures nothing. It serves for one of several C++ overloads, for default
// arguments (a std::optional at the end may be left out) and for several results (a std::pair or std::tuple).
// Members named ".gui" and ".sui" are asked to get and set any name that the class does not have; ".sui" returns
// whether it took the value.

#include <initializer_list>

#include "platform/binding/Thunk.h"
#include "platform/engine/math/Curve.h"
#include "platform/engine/scene/Event.h"

namespace Binding {

// Picks one of several overloads by its parameters: `.Method<Pick<float, bool>(&Fader::Fade)>("Fade")`.
template <class... Args>
struct Picker {
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*operation)(Args...)) const {
        return operation;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*operation)(Args...) const) const {
        return operation;
    }
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
};
template <class... Args>
inline constexpr Picker<Args...> Pick;

// T is void for a table of class-wide members.
template <class T>
class ClassBuilder {
    using Role = Member::Role;

public:
    explicit ClassBuilder(ScriptClass& type) : mClass(type) {}

    template <class... Args>
    ClassBuilder& New() {
        return Static("New", [](Args... args) { return Runtime::New<T>(std::forward<Args>(args)...); });
    }

    // A member function, or a plain function whose first parameter is the object.
    template <auto Operation>
    ClassBuilder& Method(const char* name) {
        return Add(Role::Method, name, Unbind<T, Operation>(Operation));
    }
    ClassBuilder& Method(const char* name, auto lambda) { return Add(Role::Method, name, +lambda); }

    template <auto Getter, auto Setter = nullptr>
    ClassBuilder& Property(const char* name) {
        if constexpr (kIsGiven<Setter>) Add(Role::Setter, name, Unbind<T, Setter>(Setter));
        return Add(Role::Getter, name, Unbind<T, Getter>(Getter));
    }
    ClassBuilder& Property(const char* name, auto getter) { return Add(Role::Getter, name, +getter); }
    ClassBuilder& Property(const char* name, auto getter, auto setter) {
        return Add(Role::Getter, name, +getter).Add(Role::Setter, name, +setter);
    }

    // One that cannot be copied, such as an Event, or that is an object itself, is only read.
    template <auto Variable, class Self = T>
    ClassBuilder& Field(const char* name) {
        using Type = std::remove_reference_t<decltype(std::declval<Self&>().*Variable)>;
        if constexpr (kIsSettable<Type>)
            Add(
                Role::Setter, name, +[](Self& self, Type to) { self.*Variable = std::move(to); });
        return ReadOnlyField<Variable>(name);
    }
    template <auto Variable, class Self = T>
    ClassBuilder& ReadOnlyField(const char* name) {
        return Add(
            Role::Getter, name, +[](Self& self) -> const auto& { return self.*Variable; });
    }

    template <auto Function>
    ClassBuilder& Static(const char* name) {
        return Add(Role::Static, name, Function);
    }
    ClassBuilder& Static(const char* name, auto lambda) { return Add(Role::Static, name, +lambda); }

    template <auto Getter, auto Setter = nullptr>
    ClassBuilder& StaticProperty(const char* name) {
        if constexpr (kIsGiven<Setter>) Add(Role::StaticSetter, name, Setter);
        return Add(Role::StaticGetter, name, Getter);
    }
    ClassBuilder& StaticProperty(const char* name, auto getter) { return Add(Role::StaticGetter, name, +getter); }
    ClassBuilder& StaticProperty(const char* name, auto getter, auto setter) {
        return Add(Role::StaticGetter, name, +getter).Add(Role::StaticSetter, name, +setter);
    }

    // A constant is only read.
    template <auto* Variable>
    ClassBuilder& StaticField(const char* name) {
        using Type = std::remove_pointer_t<decltype(Variable)>;
        if constexpr (kIsSettable<Type>)
            Add(
                Role::StaticSetter, name, +[](Type to) { *Variable = std::move(to); });
        return Add(
            Role::StaticGetter, name, +[]() -> const auto& { return *Variable; });
    }

private:
    template <auto Function>
    static constexpr bool kIsGiven = !std::is_null_pointer_v<decltype(Function)>;
    template <class Type>
    static constexpr bool kIsSettable = std::is_copy_assignable_v<Type> && !std::is_polymorphic_v<Type>;

    ClassBuilder& Add(Role role, const char* name, auto* function) {
        mClass.Add(role, name, Wrap(function));
        return *this;
    }

    ScriptClass& mClass;
};

// A table of classes and further modules.
class Module {
public:
    // The globals.
    explicit Module(LuaState& state) : mState(state) {}

    // Makes the module when there is none. A class's table serves as the module of its name.
    Module Open(const std::string& name) const;

    // Registers classes ahead of their members, to fix their order.
    void Declare(std::initializer_list<const char*> names) const;

    // Opens a class; a second time, to add members to it. Scripts reach the members of Base, and of its bases, too.
    template <std::derived_from<Object> T, class Base = void>
    ClassBuilder<T> Class(const std::string& name) const {
        return Bind<T, Base>(Publish(name));
    }
    ClassBuilder<void> Table(const std::string& name) const { return ClassBuilder<void>(Publish(name)); }
    // Members for objects that scripts are handed, of a class that they cannot name.
    template <std::derived_from<Object> T, class Base = void>
    ClassBuilder<T> HiddenClass(const std::string& name) const {
        return Bind<T, Base>(mState.Classes().FindOrAdd(mState, kHidden, name));
    }

    void Function(const char* name, auto function) const { AddFunction(name, Wrap(+function)); }
    // One that reads the stack itself. Nothing is checked against its signature, which the reference shows.
    void Function(const char* name, const char* signature, int (*function)(Stack)) const;
    // `name(function [, table])`, which gives a callback.
    void CallbackConstructors(std::initializer_list<const char*> names) const;

    // The module name of the classes that scripts cannot name.
    static constexpr auto kHidden = "(hidden)";

private:
    template <class T, class Base>
    static ClassBuilder<T> Bind(ScriptClass& type) {
        if constexpr (std::is_void_v<Base>) {
            type.Bind(&kKind<T>, nullptr);
        } else {
            static_assert(std::derived_from<T, Base>);
            type.Bind(&kKind<T>, &kKind<Base>);
        }
        return ClassBuilder<T>(type);
    }

    ScriptClass& Publish(const std::string& name) const;
    void AddFunction(const char* name, const Overload& overload) const;
    void PushTable() const;
    std::string Path() const;

    LuaState& mState;
    std::vector<std::string> mNames;
};

// `button.onClick:AddListener(f)`.
template <class... Args>
struct Convert<Event<Args...>> {
    using Listeners = EventListeners<Args...>;

    static void Push(Stack stack, const Event<Args...>& event) {
        if (!stack.state.Classes().Find(typeid(Listeners))) {
            Module(stack.state)
                .HiddenClass<Listeners>(Name(stack.state))
                .template Method<&Listeners::AddListener>("AddListener")
                .template Method<&Listeners::RemoveListener>("RemoveListener")
                .template Method<&Listeners::RemoveAllListeners>("RemoveAllListeners")
                .template Method<&Listeners::Invoke>("Invoke");
        }
        Binding::Push(stack, event.Listeners());
    }
    static std::string Name(LuaState& state) { return "Event of " + Convert<Delegate<void(Args...)>>::Name(state); }
};

// A curve crosses as an object that holds a copy.
struct ScriptCurve : Object {
    explicit ScriptCurve(Curve curve) : curve(std::move(curve)) {}
    float Evaluate(float time) const { return curve.Evaluate(time); }

    Curve curve;
};

template <>
struct Convert<Curve> : Convert<ScriptCurve> {
    static Curve Read(Stack stack, int index) { return Convert<ScriptCurve>::Read(stack, index).curve; }
    static void Push(Stack stack, const Curve& curve) { Binding::Push(stack, Runtime::New<ScriptCurve>(curve)); }
};

// The binding's own classes: `Logger`, which writes to the engine's log, and the members of curves and types.
void ExportOwnClasses(const Module& globals);

}  // namespace Binding
