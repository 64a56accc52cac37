/*
 * Loads objects, textures, sounds and a scene from Lua, and checks pooling, fading and managers
 * that a script lets go of. The fixture adds the bundles before the scripts start. Asynchronous
 * results arrive in later frames, so the tests step first and then read what the callbacks
 * printed.
 */
#include "support/engine/Sounds.h"
#include "support/resources/ResourcesTest.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ResourceScripts : public WithScripts<ResourcesTest> {
protected:
    ResourceScripts() {
        GameMain::Root()->SetPersistent(true);
        AddBundle("box", R"({"components": [{"type": "Camera"}]})");
        AddTexture("tex_stone", 8);
        AddFiles("town", {{"town.scene.json", R"({"children": [{"name": "well"}]})"}});
        StartScripts();
    }
};

TEST_F(ResourceScripts, LoadRecoverAndLoadAgain) {
    // A recovered box is switched off and handed out again by the next load, whether the component
    // is named by type or by string. The asynchronous load starts while box is in use; box is then
    // pooled and destroyed, so the callback must receive another instance.
    Lua(R"(
        local resources = Orvik.ResourceMgr.GetInstance()
        local box = resources:LoadObject("box")
        resources:Recover(box)
        resources:Recover(nil)
        assert(not box.active)
        assert(resources:LoadObjectComponent("box", typeof(Engine.Camera)).sceneObject == box)
        resources:Recover(box, 0)
        assert(resources:LoadObjectComponent("box", "Camera").sceneObject == box)
        assert(not pcall(resources.LoadObjectComponent, resources, "box", typeof(Engine.Texture)))
        assert(not pcall(resources.Recover, resources, resources:LoadObjectImage("box")))
        assert(resources:LoadAssetBundle("box", 2) and resources:LoadObject("tex_stone").width == 8)

        resources:AsynLoadObject("box", function(loaded) print(loaded.name, loaded ~= box) end)
        resources:Recover(box)
        resources:ReleaseObjectPool(-1)
        assert(not IsAlive(box)))");
    Step();
    EXPECT_THAT(TakePrinted(), ElementsAre("box\ttrue"));
    EXPECT_EQ(RefCountOf("box"), 1);
}

TEST_F(ResourceScripts, PlayASoundAndFadeIt) {
    const Testing::Recorder heard;
    AddSound("wav_wind", 2);
    Lua(R"(
        local audio = Orvik.AudioMgr.GetInstance()
        audio:Play(nil)
        audio:Play("wav_wind")
        audio:SetVolume(0)
        audio:SetVolume(0.5, 0.5))");
    StepSeconds(1);
    // The fade takes half a second, so after one second the volume has settled at 0.5.
    EXPECT_NEAR(heard.Level(), 0.25f, 0.01f);
}

TEST_F(ResourceScripts, SecondManagersMayBeDroppedInTheMiddleOfTheirWork) {
    SetGlobal("picture", mFolder.Write("face.png", Png(3, 3)));
    // The script keeps no reference to these managers, and the collection comes while their loads
    // are still under way. The callbacks must arrive all the same; their order is left open
    // because the loads do not depend on one another.
    Lua(R"(
        Orvik.ResourceMgr.New():AsynLoadObject("box", function(box) print(box.name) end)
        Orvik.TextureMgr.New():LoadTextureAsync("tex_stone", function(texture) print(texture.width) end)
        Orvik.TextureMgr.New():LoadTextureFromCacheOrDownload(picture, function(texture) print(texture.name) end)
        Orvik.SceneMgr.New():AsynLoadScene("town", function() print("arrived") end)
        Orvik.AudioMgr.New():Play("wav_click")
        Orvik.AudioMgr.New():SetVolume(0, 1)
        Orvik.AudioMgr.New():OnStart()
        collectgarbage())");
    Step(3);
    EXPECT_THAT(TakePrinted(), UnorderedElementsAre("box", "8", "face", "arrived"));
}

}  // namespace
}  // namespace Orvik
