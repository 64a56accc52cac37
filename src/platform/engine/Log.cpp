/*
 * Passes each entry to the listeners on the calling thread, or prints it when there are none. A
 * lock guards the list of listeners, but is not held while they run.
 */
#include "platform/engine/Log.h"

#include <fmt/core.h>

#include <mutex>

namespace Engine {
namespace {

struct Audience {
    std::mutex lock;
    std::vector<Log::Listener> listeners;
};

Audience& audience = *new Audience;

std::vector<Log::Listener> CurrentListeners() {
    const std::scoped_lock locked(audience.lock);
    return audience.listeners;
}

}  // namespace

void Log::Write(LogKind kind, const std::string& text, const std::string& trace) {
    // Works on a copy, so a listener may itself log, add or remove listeners without a deadlock.
    // One removed meanwhile can still get this entry.
    const std::vector<Listener> listeners = CurrentListeners();
    for (const Listener& listener : listeners) listener(text, trace, kind);
    if (listeners.empty() && kind != LogKind::Info && kind != LogKind::Warning) {
        fmt::print(stderr, "{}\n{}{}", text, trace, trace.empty() ? "" : "\n");
    }
}

void Log::AddListener(Listener listener) {
    const std::scoped_lock locked(audience.lock);
    // Empty delegates are left out, as Write calls each listener unchecked.
    if (listener) audience.listeners.push_back(std::move(listener));
}

void Log::RemoveListener(const Listener& listener) {
    const std::scoped_lock locked(audience.lock);
    std::erase(audience.listeners, listener);
}

}  // namespace Engine
