#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/runtime/WalkList.h"

namespace Engine {

// One entry of an event as a template has it.
struct AuthoredCall {
    Handle<Component> target;
    std::string operation;
    // Without one, the operation gets the event's own.
    Value argument;
};

template <class... Args>
class EventListeners : public Object {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) { mListeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { mListeners.Remove(listener); }
    // The authored calls stay.
    void RemoveAllListeners() { mListeners.Clear(); }

    void Invoke(Args... args) {
        const Ref<EventListeners> running = this;
        for (const AuthoredCall& call : authored) {
            if (call.target) call.target->Call(call.operation, call.argument.IsNull() ? Only(args...) : call.argument);
        }
        mListeners.Walk([&](const Listener& listener) { listener(args...); });
    }

    std::vector<AuthoredCall> authored;

private:
    static Value Only(const Args&... args) {
        if constexpr (sizeof...(Args) == 1 && (std::convertible_to<Args, Value> && ...)) {
            return Value(args...);
        } else {
            return {};
        }
    }

    WalkList<Listener> mListeners;
};

// Something that a component announces: first to the calls authored in its template, then to its listeners. A
// listener may change the listeners or destroy the component; its error goes to whoever invoked the event.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void AddListener(Listener listener) { Listeners().AddListener(std::move(listener)); }
    void RemoveListener(const Listener& listener) { Listeners().RemoveListener(listener); }
    void RemoveAllListeners() { Listeners().RemoveAllListeners(); }

    void Invoke(Args... args) const {
        if (mListeners) mListeners->Invoke(args...);
    }

    bool IsInUse() const { return mListeners; }
    EventListeners<Args...>& Listeners() const {
        if (!mListeners) mListeners = New<EventListeners<Args...>>();
        return *mListeners;
    }

private:
    mutable Ref<EventListeners<Args...>> mListeners;
};

}  // namespace Engine
