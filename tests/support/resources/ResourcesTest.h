#pragma once

#include "orvik/resources/AudioMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/resources/ShaderTools.h"
#include "orvik/resources/TextureMgr.h"
#include "support/core/CoreTest.h"

namespace Orvik {

// A CoreTest with the resource managers started, in which a test installs real bundles and keeps the manifest in step.
// The buttons' click is there from the start. A bundle must be complete before it is first loaded.
class ResourcesTest : public CoreTest {
protected:
    using Names = std::vector<std::string>;
    // By file name.
    using Contents = std::map<std::string, std::string>;

    ResourcesTest();

    // A template of that name; "efx_fire@small" joins the bundle "efx_fire". `needs` are the bundles that it refers to.
    void AddBundle(const std::string& name, std::string_view json, const Names& needs = {});
    // Any files, added to what the bundle has: AddFiles("town", {{"town.scene.json", json}}).
    void AddFiles(const std::string& bundle, const Contents& files, const Names& needs = {});
    // A picture of one colour.
    void AddTexture(const std::string& name, int width = 4, int height = 4, Color color = Color::White());
    // A sound that Testing::Recorder hears as 0.5 at full volume. `fields` are more of its controller's: "IsMutil":
    // true.
    void AddSound(const std::string& name, double seconds = 0.1, const std::string& fields = "");

    static std::string Png(int width, int height, Color color = Color::White());

    static ResourceMgr& Resources() { return ResourceMgr::GetInstance(); }
    // Throws when the asset is missing or no template.
    static SceneObject& LoadInstance(const std::string& name);
    // Nothing while the bundle is not loaded.
    static std::optional<int> RefCountOf(const std::string& bundle);

private:
    std::map<std::string, Contents> mBundles;
    AssetBundleManifest::Dependencies mDependencies;
};

}  // namespace Orvik
