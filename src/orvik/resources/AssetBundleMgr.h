#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "orvik/core/GameMain.h"
#include "orvik/core/OrderedMap.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleManifest.h"

namespace Orvik {

// The one place where bundles are opened, counted and unloaded. A bundle comes with those that it depends on, and goes
// once it has lain unreferenced and unasked for 30 seconds of game time; what was loaded from it lives on.
//
// Bundles go by their short names. A failure is logged and gives null. Main thread only.
class AssetBundleMgr : public Object, public IManager, public IRunable {
public:
    enum LoadAssetBundleOptions : int { UNLOAD_IN_NO_REF = 1, DO_NOT_UNLOAD = 2 };
    using Names = std::vector<std::string>;

    struct BundleStruct {
        void Retain();
        void Release() { --ref_count; }
        void Tick() { ++tick; }
        void Dispose();

        std::string name;
        // Not clamped: a release too many makes it negative.
        int ref_count = 0;
        Handle<AssetBundle> assetbundle;
        LoadAssetBundleOptions flag = UNLOAD_IN_NO_REF;
        // The sweeps that have found it idle.
        int tick = 0;
    };

    // In the bundle root.
    static constexpr const char* kManifestBundle = "BundleAssets";

    static AssetBundleMgr& GetInstance();

    // "ui_bag" is "base/ui/ui_bag" in the manifest and under the bundle root, and back.
    static std::string ManifestName(const std::string& bundleName);
    static std::string GetBundleAssetName(const std::string& manifestName);
    // Throws for a name that would lead out of the bundle root.
    static std::string GetBundlePath(const std::string& bundleName);
    // In raw B mode, a replacement file wins, and any other is prefixed and scrambled.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    // Whether one of the texts occurs anywhere in the name.
    static bool CheckInFlag(const Names& flags, const std::string& name);

    void InitManifest();

    // The option of a bundle's first load stands.
    AssetBundle* GetAssetBundle(const std::string& bundleName, LoadAssetBundleOptions flag);
    AssetBundle* GetAssetBundleFormMemery(const std::string& bundleName, Bytes content, LoadAssetBundleOptions flag);
    // The callback gets the bundle, or nothing.
    RoutineHandle GetAssetBundleAsyn(const std::string& bundleName, const std::string& url, LoadAssetBundleOptions flag,
                                     const DelegateMethod& callback);
    static void StopAssetBundleAsyn(const RoutineHandle& fetch) { GameMain::RemoveRoutine(fetch); }

    // Both also count on the bundle's loaded dependencies, and ignore a bundle that is not loaded.
    void RetainRefCount(const std::string& bundleName);
    void RelaseRefCount(const std::string& bundleName);

    void ReleaseBundleBundle(const std::string& bundleName, bool withLoadedObjects = false);
    void ReleaseBundleBaseFlag(LoadAssetBundleOptions flag);

    // Null for a bundle that the manifest does not list.
    const Names* GetAllDependencies(const std::string& bundleName);
    void CheckDependenBundles(const std::string& bundleName);

    // A bundle whose name holds one of these is never unloaded.
    Names& FlagBundleUnload() { return mListFlagBundleUnload; }
    // A bundle whose name holds one of these is loaded without its dependencies.
    Names& FlagBundleUndependen() { return mListFlagBundleUndependen; }
    // Every bundle of this run, with the path of its first load.
    const OrderedMap<std::string, std::string>& DicBundleUsered() const { return mDicBundleUsered; }
    BundleStruct* getBundleStructFromBuffer(const std::string& bundleName);

    void OnStart() override;
    void OnApplicationFocus() {}
    void Run(float deltaTime, float unscaleDeltaTime) override;
    std::string ToString() const override;

private:
    static constexpr int kMaxTickCount = 30;
    static constexpr float kTickDuration = 1;

    static Ref<AssetBundle> TryLoadReplacementAssetBundle(const std::string& path);

    AssetBundle* getAsestBundleFormBuffer(const std::string& bundleName);
    AssetBundle* getAssetBundleFormFile(const std::string& bundleName, LoadAssetBundleOptions flag);
    AssetBundle* Adopt(const std::string& bundleName, AssetBundle* bundle, LoadAssetBundleOptions flag,
                       const std::string& bundlePath);
    void addBundleToBuffer(const std::string& bundleName, AssetBundle& bundle, LoadAssetBundleOptions flag,
                           const std::string& bundlePath);
    Routine Fetch(std::string bundleName, std::string url, LoadAssetBundleOptions flag, DelegateMethod callback);
    void Count(const std::string& bundleName, void (BundleStruct::*change)());
    void Sweep();
    void DropUnloaded();

    Ref<AssetBundleManifest> mManifest;
    OrderedMap<std::string, BundleStruct> mDicBundleBuffer;
    std::unordered_map<std::string, Names> mDicBundleDependenBuffer;
    OrderedMap<std::string, std::string> mDicBundleUsered;
    std::unordered_map<std::string, std::string> mDicMapBundleName;
    Names mListFlagBundleUnload;
    Names mListFlagBundleUndependen;
    float mTickbuffer = 0;
};

}  // namespace Orvik
