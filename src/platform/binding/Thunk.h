#pragma once

// Turns a plain C++ function into an Overload.

#include <tuple>

#include "platform/binding/LuaFunction.h"

namespace Binding {

// A function's results: none, one, or the several of a pair or tuple.
template <class T>
struct Results {
    static int Push(Stack stack, const T& result) {
        Convert<T>::Push(stack, result);
        return 1;
    }
    static std::string Name(LuaState& state) { return Convert<T>::Name(state); }
};
template <>
struct Results<void> {
    static std::string Name(LuaState&) { return {}; }
};
template <class... Types>
struct Results<std::tuple<Types...>> {
    static int Push(Stack stack, const std::tuple<Types...>& results) {
        std::apply([&](const Types&... result) { (Binding::Push(stack, result), ...); }, results);
        return sizeof...(Types);
    }
    static std::string Name(LuaState& state) {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + Convert<Types>::Name(state)), ...);
        return names;
    }
};
template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

// A type whose converter has a kOptional may be left out at the end of a call.
template <class T>
concept Optional = requires { Convert<T>::kOptional; };

template <class T>
inline constexpr Parameter kParameter{&Convert<T>::Matches, &Convert<T>::Name, Optional<T>};

template <class... Types>
inline constexpr std::array<Parameter, sizeof...(Types)> kParameters{kParameter<Types>...};

template <class Result, class... Args>
struct Thunk {
    static int Call(Stack stack, Overload::Function function) {
        return Call(stack, reinterpret_cast<Result (*)(Args...)>(function), std::index_sequence_for<Args...>());
    }

    template <size_t... Index>
    static int Call([[maybe_unused]] Stack stack, Result (*function)(Args...), std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(Read<Args>(stack, Index + 1)...);
            return 0;
        } else {
            return Results<std::remove_cvref_t<Result>>::Push(stack, function(Read<Args>(stack, Index + 1)...));
        }
    }
};

Overload MakeOverload(decltype(Overload::thunk) thunk, Overload::Function function,
                      std::span<const Parameter> parameters, decltype(Overload::resultName) resultName);

template <class Result, class... Args>
Overload Wrap(Result (*function)(Args...)) {
    return MakeOverload(&Thunk<Result, Args...>::Call, reinterpret_cast<Overload::Function>(function),
                        kParameters<std::remove_cvref_t<Args>...>, &Results<std::remove_cvref_t<Result>>::Name);
}

// A function that works on the stack itself takes any arguments, and returns the number of its results.
Overload Wrap(int (*function)(Stack));

// A member function as a plain one whose first parameter is the object. Self is the exported class, which may have
// inherited the member.
template <class Self, auto Operation, class Result, class Owner, class... Args>
constexpr auto Unbind(Result (Owner::*)(Args...)) {
    return +[](Self& self, Args... args) -> Result { return (self.*Operation)(std::forward<Args>(args)...); };
}
template <class Self, auto Operation, class Result, class Owner, class... Args>
constexpr auto Unbind(Result (Owner::*)(Args...) const) {
    return +[](Self& self, Args... args) -> Result { return (self.*Operation)(std::forward<Args>(args)...); };
}
template <class Self, auto Operation, class Result, class... Args>
constexpr auto Unbind(Result (*function)(Args...)) {
    return function;
}

}  // namespace Binding
