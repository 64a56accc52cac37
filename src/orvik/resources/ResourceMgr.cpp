/*
 * Loads assets by name through their bundles and lends out instances of templates. LoadObject and
 * AsynLoadObject try the shared pool first and only then the bundle; InstanceOf copies the
 * template and ties the copy to its bundle with a BundleHolder. Recover deactivates an instance
 * and puts it under the pool's holder, where the next load of its name finds it. Run drives the
 * pool's sweep, which destroys what has waited too long, and OnStart has to register the manager
 * for that to happen.
 */
#include "orvik/resources/ResourceMgr.h"

#include <fmt/core.h>

#include "orvik/core/CurvePackage.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/resources/AutoReleaseObjectPool.h"
#include "orvik/resources/BundleHolder.h"
#include "orvik/resources/ShaderTools.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

constexpr float kSweepSeconds = 10;
constexpr int kObjectLifeMilliseconds = 50000;

// Variants of an effect share a bundle: in "efx_fire@small" the '@' is at 8, which leaves
// "efx_fire". A name with another prefix, such as "ui_bag", is its own bundle.
std::string BundleOf(const std::string& assetName) {
    if (GHelper::GetNamePrefix(assetName) != "efx") return assetName;
    const size_t variant = assetName.find('@');
    if (variant == assetName.npos) Debugger::Error(fmt::format("Invail Efx Asset : {}", assetName));
    // Without an '@', variant is npos and substr returns the whole name, so the load goes on after
    // the error.
    return assetName.substr(0, variant);
}

// Its BundleHolder gives the bundle back.
void DestroyParked(const Value& parked) {
    if (auto* object = parked.As<SceneObject>()) object->Destroy();
}

struct Parking {
    // The members are initialised before this body runs, so the holder exists. It outlives scene
    // changes, and so do the objects parked beneath it.
    Parking() { holder->sceneObject().SetPersistent(true); }

    Handle<Transform> holder = SceneObject::Create("AutoReleaseObjectPool").transform();
    AutoReleaseObjectPool pool{kSweepSeconds, kObjectLifeMilliseconds, DestroyParked};
};

Parking& TheParking() {
    static auto& parking = *new Parking;
    return parking;
}

Held<Object> ImageOf(Asset* asset) {
    return asset ? &asset->Content() : nullptr;
}

Held<Object> InstanceOf(Object* image) {
    const auto* original = As<SceneObject>(image);
    // Anything but a template is passed on uncopied, and null stays null.
    if (!original) return image;
    SceneObject& instance = original->Instantiate();
    // It may have destroyed itself on waking.
    if (instance.IsDestroyed()) return nullptr;
    // Held before activation, so an object that destroys itself on becoming active still gives its
    // reference back. The bundle comes from the original's name, since the copy's may differ.
    instance.AddComponent<BundleHolder>().Hold(BundleOf(original->Name()));
    instance.SetActive(true);
    return instance;
}

Ref<Asset> LoadBuiltin(const std::string& path) {
    try {
        return BuiltinResources::Load(path);
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return nullptr;
    }
}

Routine LoadBuiltinLater(std::string name, DelegateMethod callback) {
    // The wait keeps the callback from running inside the call that asked for the load. Name and
    // callback are taken by value, as the caller's may be gone by then.
    co_await NextFrame();
    callback.CallIfSet(ResourceMgr::GetInstance().LoadObjectImageFromResources(name));
}

}  // namespace

ResourceMgr& ResourceMgr::GetInstance() {
    static auto& instance = *new ResourceMgr;
    TheParking();
    return instance;
}

std::string ResourceMgr::GetBundleName(const std::string& assetName) {
    return BundleOf(assetName);
}

AssetBundle* ResourceMgr::LoadAssetBundle(const std::string& name, Options options) {
    return AssetBundleMgr::GetInstance().GetAssetBundle(BundleOf(name), options);
}

Held<Object> ResourceMgr::LoadObject(const std::string& name) {
    const int track = Debugger::StartResTrack();
    Held<Object> object = LoadObjectFromPool(name);
    // A pooled object that destroyed itself on activation comes back as null and also leads here.
    // The image stays held until the copy is made.
    if (!object) object = InstanceOf(LoadObjectImage(name));
    Debugger::EndResTrack(track, "LO", name);
    return object;
}

SceneObject* ResourceMgr::LoadObjectFromPool(const std::string& name) {
    // A handle, because activation may run scripts that destroy the object; each step checks it
    // again.
    const Handle<SceneObject> object = TheParking().pool.Pop(name).As<SceneObject>();
    if (object) object->SetActive(true);
    if (object) object->transform().SetParent(nullptr);
    return object;
}

SceneObject* ResourceMgr::LoadInstance(const std::string& name) {
    try {
        return As<SceneObject>(LoadObject(name));
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return nullptr;
    }
}

bool ResourceMgr::PreLoadObject(const std::string& name, int delay) {
    // Takes an instance already parked under the name first, so a repeated call renews its time
    // stamp and delay instead of adding a second one.
    SceneObject* instance = LoadInstance(name);
    Recover(instance, delay);
    return instance != nullptr;
}

Component* ResourceMgr::LoadObjectComponent(const std::string& name, const ComponentType& type) {
    const SceneObject* instance = LoadInstance(name);
    return instance ? type.FindOn(*instance) : nullptr;
}

Component* ResourceMgr::LoadObjectComponent(const std::string& name, const std::string& typeName) {
    const SceneObject* instance = LoadInstance(name);
    // Drops the namespace: "Game.Panel" has its last dot at 4 and gives "Panel". Without a dot,
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    const ComponentType* type = ComponentType::Find(std::string_view(typeName).substr(typeName.rfind('.') + 1));
    return instance && type ? type->FindOn(*instance) : nullptr;
}

Held<Object> ResourceMgr::LoadObjectImage(const std::string& name) {
    return LoadObjectImageFromBundle(name, AssetBundleMgr::UNLOAD_IN_NO_REF);
}

Held<Object> ResourceMgr::LoadObjectImageFromBundle(const std::string& name, Options options) {
    AssetBundle* bundle = LoadAssetBundle(name, options);
    return bundle ? ImageOf(bundle->LoadAsset(name)) : nullptr;
}

Held<Object> ResourceMgr::LoadObjectImageFromPath(const std::string& name) {
    Debugger::Error(fmt::format("Load [{}] failed, LoadObjectImageFromPath()  Only Use In Editor", name));
    return nullptr;
}

Held<CurvePackage> ResourceMgr::LoadCurvePackage(const std::string& packageName) {
    return LoadObjectImageComponent<CurvePackage>(packageName);
}

Ref<Texture> ResourceMgr::LoadTextureFromAssetBundle(const std::string& textureName) {
    const int track = Debugger::StartResTrack();
    AssetBundle* bundle = LoadAssetBundle(textureName, AssetBundleMgr::UNLOAD_IN_NO_REF);
    Ref<Texture> texture = bundle ? bundle->LoadAsset<Texture>(textureName) : nullptr;
    Debugger::EndResTrack(track, "LT", textureName);
    return texture;
}

Held<Object> ResourceMgr::LoadFromResources(const std::string& path) {
    const Held<Object> image = ImageOf(LoadBuiltin(path));
    const auto* original = As<SceneObject>(image);
    return original ? Held<Object>(original->Instantiate()) : image;
}

Held<Object> ResourceMgr::LoadObjectImageFromResources(const std::string& name) {
    return ImageOf(
        LoadBuiltin(fmt::format("{}{}/{}", GlobalSettings::ResourcePath(), GHelper::GetNamePrefix(name), name)));
}

void ResourceMgr::AsynLoadObject(const std::string& name, const DelegateMethod& callback) {
    if (!callback || name.empty()) return;
    // Copies the name and callback, since it may run frames after this method has returned.
    const auto finish = [track = Debugger::StartResTrack(), name, callback](const Value& object) {
        Debugger::EndResTrack(track, "ALO", name);
        callback(object);
    };
    if (SceneObject* parked = LoadObjectFromPool(name)) return finish(parked);
    // A failed asset load arrives here as a null image and reaches the callback as null.
    AsynLoadObjectImageFromBundle(name, [finish](const Value& image) { finish(InstanceOf(image.As())); });
}

void ResourceMgr::AsynLoadObjectImage(const std::string& name, const DelegateMethod& callback) {
    AsynLoadObjectImageFromBundle(name, callback);
}

void ResourceMgr::AsynLoadObjectImageFromBundle(const std::string& name, const DelegateMethod& callback) {
    AssetBundle* bundle = LoadAssetBundle(name, AssetBundleMgr::UNLOAD_IN_NO_REF);
    if (!bundle) return;
    GameMain::AddRoutine(
        bundle->LoadAssetAsync(name, [callback](Asset* asset) { callback.CallIfSet(ImageOf(asset)); }));
}

void ResourceMgr::AsynLoadObjectImageFromResource(const std::string& name, const DelegateMethod& callback) {
    GameMain::AddRoutine(LoadBuiltinLater(name, callback));
}

SceneObject& ResourceMgr::RequireTemplate(const Value& image) {
    auto* root = image.As<SceneObject>();
    // The component loader has dealt with null already, so from there this meets only assets of
    // another kind. The throw keeps its callback from being reached.
    if (!root) throw Error(image.ToString() + " is no template, and has no components");
    return *root;
}

void ResourceMgr::Recover(SceneObject* obj, int delay) {
    if (!obj || obj->IsDestroyed()) return;
    // Each step calls out, and may be the object's last.
    const Handle<SceneObject> object = obj;
    // The holder is persistent, so a parked object no longer goes down with its scene.
    object->transform().SetParent(TheParking().holder);
    if (object) object->SetActive(false);
    if (object) TheParking().pool.Add(object->Name(), object, delay);
}

void ResourceMgr::ReleaseObjectPool(int outData) {
    // With 0, what stays is what was parked within the current tick or has delay left.
    TheParking().pool.Relese(outData);
}

void ResourceMgr::SetResPoolParam(int tickRate, int objectLife) {
    TheParking().pool.SetGCTickDuration(static_cast<float>(tickRate));
    TheParking().pool.SetObjectLife(objectLife);
}

std::string ResourceMgr::GetResPoolInfo() {
    return TheParking().pool.ToString();
}

void ResourceMgr::UnloadUnusedAssets() {
    AssetShelf::UnloadUnused();
}

void ResourceMgr::AddFlagInBundleUnload(const std::string& name) {
    AssetBundleMgr::GetInstance().FlagBundleUnload().push_back(name);
}

void ResourceMgr::AddFlagBundleUndependen(const std::string& name) {
    AssetBundleMgr::GetInstance().FlagBundleUndependen().push_back(name);
}

void ResourceMgr::SetShaderLOD(const std::string& name, int value) {
    ShaderTools::SetShaderLOD(name, value);
}

bool ResourceMgr::PreLoadShader(const std::string& name) {
    return ShaderTools::Find(name) != nullptr;
}

void ResourceMgr::SetMapTypeShader(const std::string& shaderName, const std::string& tag,
                                   const std::string& targetName) {
    ShaderTools::SetMapTypeShader(shaderName, tag, targetName);
}

std::string ResourceMgr::GetMapTypeShader(const std::string& shaderName, const std::string& tag) {
    return ShaderTools::GetMapTypeShader(shaderName, tag);
}

SceneObject& ResourceMgr::CreateSceneObject(const std::string& name) {
    return SceneObject::Create(name);
}

SceneObject& ResourceMgr::CreateChildSceneObject(SceneObject* parent, const std::string& name) {
    SceneObject& child = CreateSceneObject(name);
    // With a null or destroyed parent, the child stays at the top of the scene.
    if (Runtime::IsAlive(parent)) child.transform().SetParent(&parent->transform());
    return child;
}

void ResourceMgr::OnStart() {
    GameMain::Runables().Add(this);
}

void ResourceMgr::OnApplicationPause(bool state) {
    // Unloads on entering the pause, not on leaving it.
    if (state) UnloadUnusedAssets();
}

void ResourceMgr::Run(float deltaTime, float unscaleDeltaTime) {
    TheParking().pool.Run(deltaTime, unscaleDeltaTime);
}

}  // namespace Orvik
