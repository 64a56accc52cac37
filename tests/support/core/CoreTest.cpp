#include "support/core/CoreTest.h"

#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/LocalDataMgr.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/MotionMgr.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"

namespace Orvik {

LoggerTest::LoggerTest() {
    Debugger::SetListener([this](const std::string& tag, const std::string& message, const std::string&) {
        if (tag == Debugger::TAG_ERROR) RecordError(message);
    });
    Debugger::GetInstance();
    StopListeningToEngineLog();
}

LoggerTest::~LoggerTest() {
    Application::Shutdown();
    Debugger::SetListener(nullptr);
}

void LoggerTest::RunRoutine(Routine routine) {
    const RoutineHandle running = GameMain::AddRoutine(std::move(routine));
    StepUntil([&] { return !running; });
}

CoreTest::CoreTest() {
    GlobalSettings::Settings();
    Ports::Get().managers = {Ports::InstanceOf<Debugger>, Ports::InstanceOf<GameTimeMgr>, Ports::InstanceOf<MessageMgr>,
                             Ports::InstanceOf<MotionMgr>, Ports::InstanceOf<LocalDataMgr>};
    SceneObject::Create("GameMain").AddComponent<GameMain>().Managers.OnStart();
}

void CoreTest::AddManager(IManager& manager) {
    if (GameMain::Instance()->Managers.Add(manager)) manager.OnStart();
}

void CoreTest::LoadSettings(std::string_view ini) {
    mFolder.Write("assets/settings.ini", ini);
    RunRoutine(GlobalSettings::InitGlobalSettings());
}

void CoreTest::RecordLuaEvents() {
    const auto record = [events = mLuaEvents](const Value& key, const Value& param) {
        events->push_back({key, param});
    };
    MessageMgr::GetInstance().AddReceicer(kLuaEventMsg, record);
    Ports::Get().sendLuaEventMsg = record;
    Ports::Get().isLuaFrameworkInit = [] { return true; };
}

std::vector<std::string> CoreTest::TakeLuaEventTexts() {
    std::vector<std::string> texts;
    for (const auto& [key, param] : TakeLuaEvents()) {
        std::string arguments = param.As() ? "" : param.ToString();
        if (param.If<Value::Array>()) arguments = arguments.substr(1, arguments.size() - 2);
        texts.push_back(key.ToString() + (arguments.empty() ? "" : "(" + arguments + ")"));
    }
    return texts;
}

}  // namespace Orvik
