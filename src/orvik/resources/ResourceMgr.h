#pragma once

#include "orvik/resources/AssetBundleMgr.h"
#include "orvik/resources/AssetsPackage.h"
#include "platform/engine/graphics/Texture.h"

namespace Engine {
class ComponentType;
}

namespace Orvik {

class CurvePackage;

// The front door to what the game shows. An asset lies in the bundle of its own name. Loading a template gives an
// instance, which holds a reference on its bundle; handed back with Recover, it waits in a pool for the next load of
// its name, and is destroyed when nobody has asked for it for long enough.
//
// An "image" is the asset itself, a template's root included: it holds no bundle, and lives while it is Held.
// What is not found gives null. A load over frames never calls back when the bundle itself cannot be loaded.
// Every ResourceMgr shares the one pool. Main thread only.
class ResourceMgr : public Object, public IManager, public IRunable {
public:
    using Options = AssetBundleMgr::LoadAssetBundleOptions;

    static ResourceMgr& GetInstance();

    // "efx_fire@small" lies in "efx_fire".
    std::string GetBundleName(const std::string& assetName);
    AssetBundle* LoadAssetBundle(const std::string& name, Options options);

    // An active instance of a template; any other asset as it is.
    Held<Object> LoadObject(const std::string& name);
    SceneObject* LoadObjectFromPool(const std::string& name);
    // Leaves an instance in the pool, with `delay` milliseconds of extra life.
    bool PreLoadObject(const std::string& name, int delay);

    // An instance without that component stays in the scene.
    Component* LoadObjectComponent(const std::string& name, const ComponentType& type);
    Component* LoadObjectComponent(const std::string& name, const std::string& typeName);
    template <class T>
    T* LoadObjectComponent(const std::string& name) {
        return name.empty() ? nullptr : ComponentOf<T>(LoadInstance(name));
    }

    Held<Object> LoadObjectImage(const std::string& name);
    Held<Object> LoadObjectImageFromBundle(const std::string& name, Options options);
    // Only the editor can: logs an error.
    Held<Object> LoadObjectImageFromPath(const std::string& name);
    template <class T>
    Held<T> LoadObjectImageComponent(const std::string& name) {
        return ComponentOf<T>(LoadObjectImage(name));
    }
    Held<CurvePackage> LoadCurvePackage(const std::string& packageName);
    Ref<Texture> LoadTextureFromAssetBundle(const std::string& textureName);
    template <class T = Object>
    Held<T> LoadAssetsPackageObject(const std::string& packageName, const std::string& assetName) {
        const Held<AssetsPackage> package = LoadObjectImageComponent<AssetsPackage>(packageName);
        return package ? package->Get<T>(assetName) : nullptr;
    }

    // An instance of the built-in template at that path, which holds no bundle; any other resource as it is.
    Held<Object> LoadFromResources(const std::string& path);
    // "ui_bag" is the built-in resource "Prefabs/ui/ui_bag".
    Held<Object> LoadObjectImageFromResources(const std::string& name);

    // Calls back before it returns when the pool has an instance.
    void AsynLoadObject(const std::string& name, const DelegateMethod& callback);
    void AsynLoadObjectImage(const std::string& name, const DelegateMethod& callback);
    void AsynLoadObjectImageFromBundle(const std::string& name, const DelegateMethod& callback);
    void AsynLoadObjectImageFromResource(const std::string& name, const DelegateMethod& callback);
    // An asset that is no template is a logged error, and no call.
    template <class T>
    void AsynLoadObjectImageComponent(const std::string& name, const DelegateMethod& callback) {
        AsynLoadObjectImage(name, [callback](const Value& image) {
            callback.CallIfSet(image.IsNull() ? nullptr : AsObject(RequireTemplate(image).GetComponent<T>()));
        });
    }
    template <class T = Object>
    void AsynLoadAssetsPackageObject(const std::string& packageName, const std::string& assetName,
                                     const DelegateMethod& callback) {
        AsynLoadObjectImageComponent<AssetsPackage>(packageName, [assetName, callback](const Value& found) {
            const auto* package = found.As<AssetsPackage>();
            callback.CallIfSet(package ? package->Get<T>(assetName) : nullptr);
        });
    }

    // Parks the object under its present name, with `delay` milliseconds of extra life. Ignores null.
    void Recover(SceneObject* obj, int delay = 0);
    // Destroys what has waited longer than `outData` milliseconds and its own delay.
    void ReleaseObjectPool(int outData);
    // Seconds of game time between sweeps; milliseconds of real time.
    void SetResPoolParam(int tickRate, int objectLife);
    std::string GetResPoolInfo();
    void UnloadUnusedAssets();

    static void AddFlagInBundleUnload(const std::string& name);
    static void AddFlagBundleUndependen(const std::string& name);
    static void SetShaderLOD(const std::string& name, int value);
    static bool PreLoadShader(const std::string& name);
    static void SetMapTypeShader(const std::string& shaderName, const std::string& tag, const std::string& targetName);
    static std::string GetMapTypeShader(const std::string& shaderName, const std::string& tag);

    static SceneObject& CreateSceneObject(const std::string& name);
    // At the world's origin, wherever the parent is.
    static SceneObject& CreateChildSceneObject(SceneObject* parent, const std::string& name);

    void OnStart() override;
    void OnApplicationPause(bool state) override;
    void Run(float deltaTime, float unscaleDeltaTime) override;

private:
    template <class T>
    static T* ComponentOf(Object* loaded) {
        const auto* object = As<SceneObject>(loaded);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static SceneObject& RequireTemplate(const Value& image);

    SceneObject* LoadInstance(const std::string& name);
};

}  // namespace Orvik
