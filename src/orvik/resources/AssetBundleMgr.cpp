/*
 * Opens bundles, keeps a record of each in mDicBundleBuffer, and unloads those that stay idle. A
 * request looks in the buffer first and otherwise loads from a file or from memory; Adopt then
 * files the record and pulls in the dependencies that the manifest names. Run sweeps the records
 * in game time, and references and lookups hold a bundle back. A sweep unloads in two steps:
 * Dispose closes the bundle, then DropUnloaded removes the records that have none left.
 * InitManifest has to come before the first load, because without a manifest no dependencies are
 * loaded.
 */
#include "orvik/resources/AssetBundleMgr.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GlobalSettings.h"
#include "platform/engine/WebFetch.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::string BundleRoot() {
    return GlobalSettings::IsRawAppNumB() ? GlobalSettings::RawBundlePath() : GlobalSettings::BundlePath();
}

std::string WithRawPrefix(const std::string& path) {
    return GHelper::InsertFilePrefix(path, GlobalSettings::RawResPrefix());
}

Ref<AssetBundle> LoadScrambled(const std::string& path) {
    if (!Files::Exists(path)) {
        Debugger::Error(fmt::format("Load Assetbundle file bytes fialed: {}", path));
        return nullptr;
    }
    try {
        Bytes content = Files::ReadAll(path);
        // ByteCrc works on the buffer in place, so it must run before the bytes are moved into
        // LoadFromMemory.
        GHelper::ByteCrc(content, GlobalSettings::Crc(), static_cast<int>(content.size()));
        return AssetBundle::LoadFromMemory(std::move(content), path);
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return nullptr;
    }
}

std::string LineOf(const AssetBundleMgr::BundleStruct& record) {
    const char* flag = record.flag == AssetBundleMgr::DO_NOT_UNLOAD ? "DO_NOT_UNLOAD" : "UNLOAD_IN_NO_REF";
    const std::string tick = fmt::format("tick [{}]", record.tick);
    return fmt::format("{} | <color=yellow>ref -> {}</color> flag[{}] {}\n", record.name, record.ref_count, flag,
                       record.tick > 0 ? "<color=red>" + tick + "</color>" : tick);
}

}  // namespace

void AssetBundleMgr::BundleStruct::Retain() {
    tick = 0;
    ++ref_count;
}

// Only unloads. The callers are looping over the table, so the record has to stay until
// DropUnloaded runs after the loop.
void AssetBundleMgr::BundleStruct::Dispose() {
    if (assetbundle) assetbundle->Unload(false);
}

AssetBundleMgr& AssetBundleMgr::GetInstance() {
    static auto& instance = *new AssetBundleMgr;
    return instance;
}

std::string AssetBundleMgr::ManifestName(const std::string& bundleName) {
    return fmt::format("base/{}/{}", GHelper::GetNamePrefix(bundleName), bundleName);
}

std::string AssetBundleMgr::GetBundleAssetName(const std::string& manifestName) {
    return Files::NameOf(manifestName);
}

std::string AssetBundleMgr::GetBundlePath(const std::string& bundleName) {
    return Files::JoinInside(BundleRoot(), ManifestName(bundleName));
}

Ref<AssetBundle> AssetBundleMgr::LoadFromFile(const std::string& path) {
    if (!GlobalSettings::IsRawAppNumB()) return AssetBundle::LoadFromFile(path);
    const Ref<AssetBundle> replacement = TryLoadReplacementAssetBundle(path);
    return replacement ? replacement : LoadScrambled(WithRawPrefix(path));
}

// Only the file name counts, so a path ending in "base/ui/ui_bag" is sought as "Rebundle/ui_bag"
// under the raw path. A replacement is loaded as it is, without ByteCrc.
Ref<AssetBundle> AssetBundleMgr::TryLoadReplacementAssetBundle(const std::string& path) {
    const std::string name = Files::NameOf(path);
    Ref<AssetBundle> bundle =
        AssetBundle::LoadFromFile(WithRawPrefix(fmt::format("{}/Rebundle/{}", GlobalSettings::RawPath(), name)));
    if (bundle) Debugger::Log(fmt::format("Try Load Replacement AssetBundle[{}] Success", name));
    return bundle;
}

bool AssetBundleMgr::CheckInFlag(const Names& flags, const std::string& name) {
    return std::ranges::any_of(flags, [&](const std::string& flag) { return Text::Contains(name, flag); });
}

void AssetBundleMgr::InitManifest() {
    const std::string path = BundleRoot() + kManifestBundle;
    mDicBundleUsered.TryAdd(kManifestBundle, path);
    const Ref<AssetBundle> bundle = LoadFromFile(path);
    // A failed load returns before anything is cleared, so a former manifest and its maps stay in
    // use.
    if (!bundle) return Debugger::Error(fmt::format("AssetBundleManifest missing at Path:{}", path));
    mManifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
    bundle->Unload(false);

    // Both maps derive from the manifest, so neither may outlive a reload. On a duplicate short
    // name emplace keeps the first: after "base/a/x", a "base/b/x" is logged and dropped.
    mDicMapBundleName.clear();
    mDicBundleDependenBuffer.clear();
    for (const std::string& name : mManifest ? mManifest->GetAllAssetBundles() : Names()) {
        const auto [entry, isNew] = mDicMapBundleName.emplace(GetBundleAssetName(name), name);
        if (!isNew) Debugger::Error(fmt::format("Same Key({}) in AssetBundleManifest", entry->first));
    }
}

AssetBundle* AssetBundleMgr::GetAssetBundle(const std::string& bundleName, LoadAssetBundleOptions flag) {
    AssetBundle* buffered = getAsestBundleFormBuffer(bundleName);
    return buffered ? buffered : getAssetBundleFormFile(bundleName, flag);
}

AssetBundle* AssetBundleMgr::GetAssetBundleFormMemery(const std::string& bundleName, Bytes content,
                                                      LoadAssetBundleOptions flag) {
    if (AssetBundle* buffered = getAsestBundleFormBuffer(bundleName)) return buffered;
    return Adopt(bundleName, AssetBundle::LoadFromMemory(std::move(content), bundleName), flag, "");
}

RoutineHandle AssetBundleMgr::GetAssetBundleAsyn(const std::string& bundleName, const std::string& url,
                                                 LoadAssetBundleOptions flag, const DelegateMethod& callback) {
    return GameMain::AddRoutine(Fetch(bundleName, url, flag, callback));
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// bundle may be opened another way during the download; GetAssetBundleFormMemery then gives the
// open one and drops the fetched bytes.
Routine AssetBundleMgr::Fetch(std::string bundleName, std::string url, LoadAssetBundleOptions flag,
                              DelegateMethod callback) {
    const WebFetch fetch(url);
    while (!fetch.IsDone()) co_await NextFrame();
    const std::string error = fetch.ErrorText();
    if (!error.empty()) Debugger::Error(fmt::format("AssetBundle[{}] Load Failed: {}", bundleName, error));
    callback.CallIfSet(error.empty() ? GetAssetBundleFormMemery(bundleName, fetch.GetBytes(), flag) : nullptr);
}

AssetBundleMgr::BundleStruct* AssetBundleMgr::getBundleStructFromBuffer(const std::string& bundleName) {
    return mDicBundleBuffer.Find(bundleName);
}

AssetBundle* AssetBundleMgr::getAsestBundleFormBuffer(const std::string& bundleName) {
    BundleStruct* record = getBundleStructFromBuffer(bundleName);
    if (!record) return nullptr;
    // A lookup counts as use, so the idle count starts over even when no reference is taken.
    record->tick = 0;
    return record->assetbundle;
}

AssetBundle* AssetBundleMgr::getAssetBundleFormFile(const std::string& bundleName, LoadAssetBundleOptions flag) {
    try {
        const std::string path = GetBundlePath(bundleName);
        return Adopt(bundleName, LoadFromFile(path), flag, path);
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return nullptr;
    }
}

AssetBundle* AssetBundleMgr::Adopt(const std::string& bundleName, AssetBundle* bundle, LoadAssetBundleOptions flag,
                                   const std::string& bundlePath) {
    if (!bundle) {
        Debugger::Error(fmt::format("AssetBundle[{}] Load Failed", bundleName));
        return nullptr;
    }
    // In this order, so that a cycle of dependencies ends.
    addBundleToBuffer(bundleName, *bundle, flag, bundlePath);
    // If a and b depend on each other, loading a buffers a, then b, whose own check finds a there
    // and goes no deeper.
    CheckDependenBundles(bundleName);
    return bundle;
}

void AssetBundleMgr::addBundleToBuffer(const std::string& bundleName, AssetBundle& bundle, LoadAssetBundleOptions flag,
                                       const std::string& bundlePath) {
    // The list wins over the caller's flag but is read only at this point: a text added later does
    // not shield bundles that are already loaded.
    if (CheckInFlag(mListFlagBundleUnload, bundleName)) flag = DO_NOT_UNLOAD;
    mDicBundleBuffer[bundleName] = {.name = bundleName, .assetbundle = bundle, .flag = flag};
    mDicBundleUsered.TryAdd(bundleName, bundlePath);
}

const AssetBundleMgr::Names* AssetBundleMgr::GetAllDependencies(const std::string& bundleName) {
    const auto cached = mDicBundleDependenBuffer.find(bundleName);
    if (cached != mDicBundleDependenBuffer.end()) return &cached->second;
    const auto listed = mDicMapBundleName.find(bundleName);
    if (listed == mDicMapBundleName.end()) {
        Debugger::Error(fmt::format("BundleName[{}] not Exist In DicMapBundleName", bundleName));
        return nullptr;
    }
    // A listed name proves that mManifest is set, since the map is filled only from a manifest. A
    // bundle without dependencies is cached as an empty list, while an unlisted one is looked up,
    // and logged, anew each time.
    Names names = mManifest->GetAllDependencies(listed->second).value_or(Names());
    std::ranges::transform(names, names.begin(), GetBundleAssetName);
    return &(mDicBundleDependenBuffer[bundleName] = std::move(names));
}

void AssetBundleMgr::CheckDependenBundles(const std::string& bundleName) {
    const Names* dependencies = mManifest ? GetAllDependencies(bundleName) : nullptr;
    if (!dependencies || CheckInFlag(mListFlagBundleUndependen, bundleName)) return;
    // Each load can add lists to mDicBundleDependenBuffer while this loop runs over one of them.
    // That works because std::unordered_map keeps its elements in place on a rehash; a container
    // that moves them would leave the pointer dangling.
    for (const std::string& name : *dependencies) GetAssetBundle(name, UNLOAD_IN_NO_REF);
}

void AssetBundleMgr::RetainRefCount(const std::string& bundleName) {
    Count(bundleName, &BundleStruct::Retain);
}

void AssetBundleMgr::RelaseRefCount(const std::string& bundleName) {
    Count(bundleName, &BundleStruct::Release);
}

// Changes the bundle and then each listed dependency that is loaded, without following a
// dependency's own list. A bundle missing from the manifest is still counted itself.
void AssetBundleMgr::Count(const std::string& bundleName, void (BundleStruct::*change)()) {
    BundleStruct* record = getBundleStructFromBuffer(bundleName);
    if (!record) return;
    (record->*change)();
    const Names* dependencies = GetAllDependencies(bundleName);
    if (!dependencies) return;
    for (const std::string& name : *dependencies) {
        if (BundleStruct* dependency = getBundleStructFromBuffer(name)) (dependency->*change)();
    }
}

// Takes no heed of the reference count or the flag, and leaves the dependencies loaded with their
// counts unchanged.
void AssetBundleMgr::ReleaseBundleBundle(const std::string& bundleName, bool withLoadedObjects) {
    const BundleStruct* record = getBundleStructFromBuffer(bundleName);
    if (record && record->assetbundle) record->assetbundle->Unload(withLoadedObjects);
    mDicBundleBuffer.Remove(bundleName);
}

void AssetBundleMgr::ReleaseBundleBaseFlag(LoadAssetBundleOptions flag) {
    for (auto& [name, record] : mDicBundleBuffer) {
        // The flag is tested as a bit mask and the reference count is not looked at, so bundles in
        // use go too.
        if (record.flag & flag) record.Dispose();
    }
    DropUnloaded();
}

void AssetBundleMgr::OnStart() {
    GameMain::Runables().Add(this);
}

void AssetBundleMgr::Run(float deltaTime, float /*unscaleDeltaTime*/) {
    if (GHelper::TickTime(mTickbuffer, kTickDuration, deltaTime)) Sweep();
}

void AssetBundleMgr::Sweep() {
    for (auto& [name, record] : mDicBundleBuffer) {
        // A negative count is treated as idle, like zero.
        if (!(record.flag & UNLOAD_IN_NO_REF) || record.ref_count > 0) continue;
        record.Tick();
        // The test is strict, so a bundle goes on its 31st idle sweep: tick 30 stays, 31 is
        // unloaded. With one sweep a second, that is 30 to 31 seconds after it fell idle.
        if (record.tick > kMaxTickCount) record.Dispose();
    }
    DropUnloaded();
}

// This also drops a record whose bundle was unloaded elsewhere, once its handle reads as null.
void AssetBundleMgr::DropUnloaded() {
    mDicBundleBuffer.RemoveIf([](const BundleStruct& record) { return !record.assetbundle; });
}

std::string AssetBundleMgr::ToString() const {
    std::string lines;
    for (const auto& [name, record] : mDicBundleBuffer) lines += LineOf(record);
    return fmt::format("[{}/{}/{}] [AssAssetBundleMgr] <{}>\n\r{}", ToInt(mTickbuffer), ToInt(kTickDuration),
                       kMaxTickCount, mDicBundleBuffer.Count(), lines);
}

}  // namespace Orvik
