/*
 * Brings up one game for the whole process and lets the targets put objects into it, run frames
 * and count logged errors. SetUp has to come before Show, Step and Clear, which work on the UI
 * root and camera; Start calls it once, when a target is chosen. The scene, the error count and
 * the temporary folder are shared by all runs.
 */
#include "Stage.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/core/MotionMgr.h"
#include "orvik/core/Ports.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Frame.h"
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/Clock.h"

namespace Fuzz::Stage {
namespace {

using namespace Orvik;

// The canvas refers to its camera by object name, so "UI Camera" must be spelled alike in both
// places.
constexpr const char* kScene = R"({"children": [
    {"name": "UI Camera", "position": [0, 100, -10], "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "UI Root", "rect": {}, "components": [{"type": "CanvasScaler"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": {"object": "UI Camera"}}]},
    {"name": "GameMain", "components": [{"type": "GameMain"}]}]})";

std::atomic<int> errors = 0;

}  // namespace

void SetUp() {
    Clock::Step(0);
    // Every path lies in the temporary folder, which keeps the game's files away from real ones.
    Application::SetPaths({Folder() / "app.zip", Folder() / "assets", Folder() / "home", Folder() / "cache"});
    BuiltinResources::Mount(AssetShelf::OfFolder(SOURCE_ROOT "/data/builtin"));
    // Set before the managers start, so their errors count too; the first run drops these with
    // TakeErrors.
    Debugger::SetListener([](const std::string& tag, const std::string&, const std::string&) {
        if (tag == Debugger::TAG_ERROR) ++errors;
    });
    GlobalSettings::Settings();
    Ports::Get().managers = {Ports::InstanceOf<Debugger>,       Ports::InstanceOf<GameTimeMgr>,
                             Ports::InstanceOf<GameUIMgr>,      Ports::InstanceOf<ResourceMgr>,
                             Ports::InstanceOf<AssetBundleMgr>, Ports::InstanceOf<MessageMgr>,
                             Ports::InstanceOf<MotionMgr>};
    Template::Read(Data::Parse(kScene, "stage"), "stage", {})->Root().InstantiateChildren();
    GameMain::Instance()->Managers.OnStart();
    Step();
}

// Made on the first call, which is in SetUp, and kept until the process exits.
const Testing::TempFolder& Folder() {
    static const Testing::TempFolder folder;
    return folder;
}

int TakeErrors() {
    // Reads and clears in one step, so an error logged from another thread meanwhile is not lost.
    return errors.exchange(0);
}

SceneObject& Show(const Template& shown) {
    return shown.Root().Instantiate(GameUIMgr::UIRootTransform());
}

void Step(int frames) {
    // Each frame advances 0.1, so Step(3) advances 0.3 in all; Step(0) only gathers the draws.
    for (int i = 0; i < frames; ++i) Frame::Step(0.1);
    DrawList draws;
    draws.Begin(GameUIMgr::UICamera());
    DrawSource::Collect(draws);
    draws.Sorted();
}

void Clear() {
    // The loop asks for the children anew each time, and ends only because Destroy takes the child
    // off the root at once.
    const Transform& root = *GameUIMgr::UIRootTransform();
    while (!root.Children().empty()) root.Children().back()->sceneObject().Destroy();
    ResourceMgr::GetInstance().ReleaseObjectPool(-1);
    Scene::Clear();
    Step();
}

}  // namespace Fuzz::Stage
