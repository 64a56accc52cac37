#pragma once

#include "orvik/core/Delegates.h"
#include "platform/runtime/WalkList.h"

namespace Orvik {

// Handlers that are called in the order in which they were added; one may stand there twice. What is added during a
// dispatch waits for the next, and what is removed is not called any more. It takes no lock.
class BaseListener : public Object {
public:
    void Add(DelegateMsgMethod listener) { mListeners.Add(std::move(listener)); }
    // Removes the first equal one.
    void Remove(const DelegateMsgMethod& listener) { mListeners.Remove(listener); }
    void Clear() { mListeners.Clear(); }
    void Dispose() { Clear(); }

    // A handler's error goes to the caller, and the handlers after it miss the message.
    void Dispatch(const Value& key, const Value& param) {
        const Ref<BaseListener> self = this;
        mListeners.Walk([&](const DelegateMsgMethod& listener) { listener(key, param); });
    }

    const WalkList<DelegateMsgMethod>& Listeners() const { return mListeners; }

private:
    WalkList<DelegateMsgMethod> mListeners;
};

}  // namespace Orvik
