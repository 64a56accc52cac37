/*
 * Writes asset bundles as zip archives into the persistent folder and renews the manifest with
 * each of them, so that a test can load them through the real managers. The helpers for templates,
 * textures and sounds all come down to AddFiles. That keeps the contents and dependencies given so
 * far, which is why a bundle can be put together in several calls.
 */
#include "support/resources/ResourcesTest.h"

#include <fmt/core.h>

#include "orvik/core/Ports.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/graphics/Picture.h"
#include "platform/runtime/Text.h"
#include "support/engine/Sounds.h"

namespace Orvik {

ResourcesTest::ResourcesTest() {
    AddManager(ResourceMgr::GetInstance());
    AddManager(AssetBundleMgr::GetInstance());
    AddManager(AudioMgr::GetInstance());
    AddManager(TextureMgr::GetInstance());
    Ports::Get().loadCurvePackage = [](const std::string& name) { return Resources().LoadCurvePackage(name).Get(); };
    AddSound("wav_click");
}

void ResourcesTest::AddBundle(const std::string& name, std::string_view json, const Names& needs) {
    AddFiles(name.substr(0, name.find('@')), {{name + ".object.json", std::string(json)}}, needs);
}

void ResourcesTest::AddFiles(const std::string& bundle, const Contents& files, const Names& needs) {
    const auto install = [this](const std::string& name, const Bytes& content) {
        mFolder.Write("home/BundleAssets/" + name, Text::AsText(content));
    };
    const std::string listedName = AssetBundleMgr::ManifestName(bundle);

    FileTree tree;
    // A path given again replaces its earlier content. The archive is then written anew from
    // everything that the bundle has.
    for (const auto& [path, content] : files) mBundles[bundle][path] = content;
    for (const auto& [path, content] : mBundles[bundle]) tree[path] = Text::ToBytes(content);
    install(listedName, ZipArchive::Write(tree));

    // Makes an entry even if there are no needs, so that the manifest is built with this bundle
    // too. Needs from earlier calls stay.
    auto& dependencies = mDependencies[listedName];
    for (const std::string& needed : needs) dependencies.insert(AssetBundleMgr::ManifestName(needed));
    install(AssetBundleMgr::kManifestBundle, AssetBundleManifest(mDependencies).ToBundle());
    AssetBundleMgr::GetInstance().InitManifest();
}

void ResourcesTest::AddTexture(const std::string& name, int width, int height, Color color) {
    AddFiles(name, {{name + ".png", Png(width, height, color)}});
}

void ResourcesTest::AddSound(const std::string& name, double seconds, const std::string& fields) {
    // Doubled braces stand for single ones in fmt. `fields` follows the "Audio" member, so it gets
    // a leading comma here and must bring none: "IsMutil": true becomes , "IsMutil": true.
    const std::string json = fmt::format(R"({{"components": [{{"type": "AudioSource", "clip": {{"asset": "{}"}}}},
        {{"type": "AudioController", "Audio": {{"object": ""}}{}}}]}})",
                                         name, fields.empty() ? "" : ", " + fields);
    AddFiles(name, {{name + ".object.json", json}, {name + ".wav", Testing::LevelWave(seconds)}});
}

std::string ResourcesTest::Png(int width, int height, Color color) {
    return std::string(Text::AsText(Picture(width, height, color).EncodePng()));
}

SceneObject& ResourcesTest::LoadInstance(const std::string& name) {
    return Require(As<SceneObject>(Resources().LoadObject(name)));
}

std::optional<int> ResourcesTest::RefCountOf(const std::string& bundle) {
    const auto* record = AssetBundleMgr::GetInstance().getBundleStructFromBuffer(bundle);
    // An empty result means that there is no record, which differs from a record whose count is 0.
    return record ? std::optional(record->ref_count) : std::nullopt;
}

}  // namespace Orvik
