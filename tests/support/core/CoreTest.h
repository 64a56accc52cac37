#pragma once

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "support/engine/EngineTest.h"

namespace Orvik {

// An EngineTest in which an unexpected error of the logger fails the test. Nothing of the framework is running.
class LoggerTest : public EngineTest {
protected:
    LoggerTest();
    ~LoggerTest() override;

    // Runs the routine on the root component, frame by frame, to its end.
    static void RunRoutine(Routine routine);
};

// A running GameMain with the core's managers started, empty settings, and the console closed. Runners get the frame
// time of the frame before, so 0 in the first. What higher floors would answer is set in Ports::Get().
class CoreTest : public LoggerTest {
protected:
    CoreTest();

    // Registers a further manager and starts it.
    static void AddManager(IManager& manager);
    // Reads this text as "settings.ini", as start-up does; that takes a few frames.
    void LoadSettings(std::string_view ini);

    // From now on, keeps what the scripts would be sent, through "LuaEventMsg" or directly.
    struct LuaEvent {
        Value key;
        // The array of arguments, for an event that skips the bus.
        Value param;
    };
    void RecordLuaEvents();
    std::vector<LuaEvent> TakeLuaEvents() { return std::exchange(*mLuaEvents, {}); }
    // The same as texts: "E_KEY", or "E_KEY(1, two)" for a parameter that is neither empty nor an object.
    std::vector<std::string> TakeLuaEventTexts();

private:
    const std::shared_ptr<std::vector<LuaEvent>> mLuaEvents = std::make_shared<std::vector<LuaEvent>>();
};

}  // namespace Orvik
