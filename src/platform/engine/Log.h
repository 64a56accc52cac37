#pragma once

#include <string>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

enum class LogKind { Error, Assert, Warning, Info, Exception };

// The engine's log. Any thread may write; listeners are called on the writer's thread. While nobody listens, errors
// go to stderr.
class Log {
public:
    using Listener = Delegate<void(const std::string& text, const std::string& trace, LogKind kind)>;

    static void Info(const std::string& text) { Write(LogKind::Info, text); }
    static void Warning(const std::string& text) { Write(LogKind::Warning, text); }
    static void Error(const std::string& text) { Write(LogKind::Error, text); }
    static void Exception(const std::exception& error) { Write(LogKind::Exception, error.what(), TraceOf(error)); }
    static void Write(LogKind kind, const std::string& text, const std::string& trace = {});

    // Runs `step`, and logs what it throws.
    template <class Step>
    static void Guard(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Exception(error);
        }
    }

    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);
};

}  // namespace Engine
