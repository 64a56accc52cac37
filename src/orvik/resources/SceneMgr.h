#pragma once

#include "orvik/core/GameMain.h"
#include "platform/engine/assets/SceneLoad.h"

namespace Orvik {

// Loads a scene from the bundle of its name. One that cannot be loaded is a logged error, and the present one stays.
class SceneMgr : public Object, public IManager {
public:
    static SceneMgr& GetInstance();

    void LoadScene(const std::string& sceneName);
    // Ignored while another is under way. `eventFinish` is called once the scene is in place.
    void AsynLoadScene(const std::string& sceneName, const DelegateMethod& eventFinish = {});
    // Of the last load over frames, from 0 to 1; 0 again when it has failed.
    float Progress() const { return mLoad ? mLoad->Progress() : 0; }

private:
    Routine corountAsynLoad(std::string sceneName, DelegateMethod eventFinish);

    Ref<SceneLoad> mLoad;
    // The lock: it opens however the routine ends.
    RoutineHandle mLoading;
};

}  // namespace Orvik
