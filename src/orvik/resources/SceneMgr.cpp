/*
 * Loads the bundle named after a scene and then the scene, at once or over frames. For the latter,
 * a routine polls the load each frame, and mLoading marks it as running.
 */
#include "orvik/resources/SceneMgr.h"

#include "orvik/resources/AssetBundleMgr.h"

namespace Orvik {
namespace {

void LoadBundleOf(const std::string& sceneName) {
    AssetBundleMgr::GetInstance().GetAssetBundle(sceneName, AssetBundleMgr::UNLOAD_IN_NO_REF);
}

}  // namespace

SceneMgr& SceneMgr::GetInstance() {
    static auto& instance = *new SceneMgr;
    return instance;
}

void SceneMgr::LoadScene(const std::string& sceneName) {
    LoadBundleOf(sceneName);
    SceneLoad::AtOnce(sceneName);
}

void SceneMgr::AsynLoadScene(const std::string& sceneName, const DelegateMethod& eventFinish) {
    // A request made during a load is dropped, and its callback is not called.
    if (!mLoading) mLoading = GameMain::AddRoutine(corountAsynLoad(sceneName, eventFinish));
}

Routine SceneMgr::corountAsynLoad(std::string sceneName, DelegateMethod eventFinish) {
    // Keeps the manager alive while the routine is suspended.
    const Ref<SceneMgr> self = this;
    LoadBundleOf(sceneName);
    mLoad = SceneLoad::OverFrames(sceneName);
    while (!mLoad->IsDone()) co_await NextFrame();

    // The callback may ask for the next scene.
    mLoading = nullptr;
    if (mLoad->HasFailed()) {
        mLoad = nullptr;
    } else {
        eventFinish.CallIfSet();
    }
}

}  // namespace Orvik
