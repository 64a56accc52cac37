/*
 * Loads a scene in two steps that share mObjects: while it is empty, Advance reads the template
 * into it, and once it is filled, Advance puts the objects in place. AtOnce and First run both
 * steps in a loop on a local load; OverFrames hands the load to a frame callback that takes one
 * step a frame. An exception in either step is logged and ends the load as failed.
 */
#include "platform/engine/assets/SceneLoad.h"

#include <fmt/core.h>

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

// Not a Template itself, so that nobody takes a scene for an object.
struct SceneAsset : Asset {
    explicit SceneAsset(Ref<Template> objects) : objects(std::move(objects)) {}

    Ref<Template> objects;
};

const AssetKind kSceneKind(".scene.json", [](const AssetFile& file) -> Ref<Asset> {
    const Data description = Data::Parse(file.Text(), file.path);
    if (const Data* components = description.Find("components")) components->Fail("a scene has only children");
    return New<SceneAsset>(Template::Read(description, file.name, file.references));
});

}  // namespace

bool SceneLoad::AtOnce(const std::string& name) {
    SceneLoad load(name);
    load.Complete();
    return !load.mFailed;
}

bool SceneLoad::First(const std::string& name) {
    SceneLoad load(name);
    load.mPersistent = true;
    load.Complete();
    return !load.mFailed;
}

Ref<SceneLoad> SceneLoad::OverFrames(std::string name) {
    // Set up once, on the first call, so one frame callback serves all loads. The list is never
    // freed, as that callback keeps a reference to it.
    static WalkList<Ref<SceneLoad>>& running = []() -> auto& {
        auto& loads = *new WalkList<Ref<SceneLoad>>;
        Frame::Subscribe(FrameStage::Events, [&loads] {
            loads.Walk([&loads](const Ref<SceneLoad>& load) {
                load->Advance();
                if (load->mDone) loads.Remove(load);
            });
        });
        return loads;
    }();
    Ref<SceneLoad> load = New<SceneLoad>(std::move(name));
    running.Add(load);
    return load;
}

void SceneLoad::Advance() {
    try {
        mObjects ? PutInPlace() : Read();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // Without mDone here, Complete would go round for ever on a load that keeps failing.
        mDone = mFailed = true;
    }
}

void SceneLoad::Complete() {
    while (!mDone) Advance();
}

void SceneLoad::Read() {
    const Ref<SceneAsset> scene = As<SceneAsset>(AssetBundle::FindAnywhere(mName, OfKind<SceneAsset>()));
    if (!scene) throw Error(fmt::format("No loaded bundle holds the scene \"{}\"", mName));
    mObjects = scene->objects;
}

void SceneLoad::PutInPlace() {
    const Ref<Template> objects = std::exchange(mObjects, {});
    // The template has been read by now, so a scene that is missing or broken has thrown before
    // anything is cleared.
    if (!mPersistent) Scene::Clear();
    for (SceneObject* object : objects->Root().InstantiateChildren()) {
        if (object && mPersistent) object->SetPersistent(true);
    }
    mDone = true;
}

}  // namespace Engine
