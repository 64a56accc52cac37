/*
 * Fills in Overloads: an erased function, the thunk that calls it, and the range of argument
 * counts.
 */
#include "platform/binding/Thunk.h"

namespace Binding {

Overload MakeOverload(decltype(Overload::thunk) thunk, Overload::Function function,
                      std::span<const Parameter> parameters, decltype(Overload::resultName) resultName) {
    // Only trailing optionals lower the minimum: (required, optional, optional) takes 1 to 3
    // arguments, (optional, required) exactly 2.
    size_t least = parameters.size();
    while (least > 0 && parameters[least - 1].optional) --least;
    return {thunk, function, parameters, resultName, static_cast<int>(least), static_cast<int>(parameters.size())};
}

Overload Wrap(int (*function)(Stack)) {
    const auto thunk = [](Stack stack, Overload::Function erased) {
        // Cast back to its true type before the call.
        return reinterpret_cast<int (*)(Stack)>(erased)(stack);
    };
    return {thunk, reinterpret_cast<Overload::Function>(function), {}, &Results<void>::Name, 0, INT32_MAX};
}

}  // namespace Binding
