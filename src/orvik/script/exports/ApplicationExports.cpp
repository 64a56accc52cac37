/*
 * Publishes application, clock and display state to scripts as three tables of the engine module:
 * Application, Time and Screen. The namespace-scope object is built during static initialization
 * and takes a lambda, which fills the tables from the ScriptModules it is given. No class is
 * exported, just static functions and properties.
 */
#include "orvik/script/LuaBinder.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Orvik {
namespace {

const Exports kApplication([](const ScriptModules& modules) {
    // An entry with a second accessor, such as targetFrameRate, can be assigned; the others have
    // no setter. The path lambdas call Application::Paths() on each read, so nothing is cached
    // here.
    modules.engine.Table("Application")
        .Static<&Application::Quit>("Quit")
        .StaticProperty<&Application::TargetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate")
        .StaticProperty<&DeviceInfo::Network>("internetReachability")
        .StaticProperty("dataPath", [] { return Application::Paths().package; })
        .StaticProperty("streamingAssetsPath", [] { return Application::Paths().packagedData; })
        .StaticProperty("persistentDataPath", [] { return Application::Paths().persistent; })
        .StaticProperty("temporaryCachePath", [] { return Application::Paths().temporaryCache; });

    modules.engine.Table("Time")
        .StaticProperty<&Time::DeltaTime>("deltaTime")
        .StaticProperty<&Time::UnscaledDeltaTime>("unscaledDeltaTime")
        .StaticProperty<&Time::ScaledTime>("time")
        .StaticProperty<&Time::UnscaledTime>("unscaledTime")
        .StaticProperty<&Time::RealtimeSinceStartup>("realtimeSinceStartup")
        .StaticProperty<&Time::FrameCount>("frameCount")
        .StaticProperty<&Time::TimeScale, &Time::SetTimeScale>("timeScale");

    modules.engine.Table("Screen")
        .StaticProperty<&Screen::Width>("width")
        .StaticProperty<&Screen::Height>("height")
        .StaticProperty<&Screen::SleepTimeout, &Screen::SetSleepTimeout>("sleepTimeout");
});

}  // namespace
}  // namespace Orvik
