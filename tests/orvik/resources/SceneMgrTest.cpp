/*
 * Switches between small scenes and checks that one load runs at a time, behind a lock that opens
 * again after success and after failure.
 */
#include "orvik/resources/SceneMgr.h"

#include "platform/engine/scene/Scene.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {
namespace {

class Scenes : public ResourcesTest {
protected:
    Scenes() {
        GameMain::Root()->SetPersistent(true);
        AddFiles("town", {{"town.scene.json", R"({"children": [{"name": "well"}]})"}});
        AddFiles("cave", {{"cave.scene.json", R"({"children": [{"name": "bat"}]})"}});
    }

    SceneMgr& mScenes = SceneMgr::GetInstance();
};

TEST_F(Scenes, OneLoadRunsAtATimeAndItsCallbackMayStartTheNext) {
    mScenes.AsynLoadScene("town", [&](const Value&) {
        EXPECT_TRUE(Scene::Find("well"));
        EXPECT_EQ(mScenes.Progress(), 1);
        // The lock is already open when the callback runs, or this request would be dropped like
        // the one below.
        mScenes.AsynLoadScene("cave");
    });
    // No bundle of this name was added, yet no error is expected: the request is ignored because
    // town is still loading.
    mScenes.AsynLoadScene("dropped");
    EXPECT_EQ(mScenes.Progress(), 0);
    Step(5);
    EXPECT_TRUE(Scene::Find("bat") && !Scene::Find("well") && Scene::Find("AutoReleaseObjectPool"));
}

TEST_F(Scenes, AFailedLoadKeepsTheSceneAndOpensTheLock) {
    mScenes.LoadScene("town");
    mScenes.AsynLoadScene("void", [](const Value&) { ADD_FAILURE(); });
    Step(3);
    ExpectError("void");
    EXPECT_EQ(mScenes.Progress(), 0);
    EXPECT_TRUE(Scene::Find("well"));

    mScenes.AsynLoadScene("cave");
    Step(3);
    EXPECT_TRUE(Scene::Find("bat"));
}

}  // namespace
}  // namespace Orvik
