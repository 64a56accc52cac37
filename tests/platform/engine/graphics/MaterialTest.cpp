/*
 * Checks how material and shader files are read, and what a material keeps when its shader
 * changes, when unused assets are unloaded or when a renderer asks for its own copy. The loading
 * tests write into the test's folder and load through an AssetShelf on it, so a file that another
 * one refers to has to be written first.
 */
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/Texture2D.h"
#include "platform/runtime/Files.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};

class Materials : public EngineTest {
protected:
    Ref<Asset> Load(const std::string& fileName, std::string_view text) {
        Files::Replace(Files::Join(mFolder.Path(), fileName), text);
        return AssetShelf::OfFolder(mFolder.Path())->Load(AssetKind::NameOf(fileName));
    }
};

TEST_F(Materials, AFileGivesValuesToItsShadersProperties) {
    Files::Replace(mFolder.Path() + "/ripples.png", Picture(4, 4).EncodePng());
    // The lines end in \r\n, so a reader that kept the \r would store the last property under a
    // name that nobody asks for.
    Files::Replace(mFolder.Path() + "/Water.shader",
                   "@shader Game/Water\r\n@queue transparent\r\n@float _Speed 2\r\n@float _Depth 7\r\n"
                   "@color _Color 1 1 1 1\r\n@texture _MainTex\r\n@pass\r\n@fragment\r\nvoid main() {}\r\n");
    const Ref<Material> pond = As<Material>(Load("pond.material.json", R"({"shader": {"asset": "Water"}, "_Speed": 3,
        "_Color": "#FF0000", "_MainTexTiling": [2, 3, 0.5, 0], "_MainTex": {"asset": "ripples"}})"));

    EXPECT_EQ(pond->GetShader(), Shader::Find("Game/Water"));
    EXPECT_EQ(pond->Queue(), RenderQueue::kTransparent);
    EXPECT_EQ(pond->GetFloat("_Speed"), 3);
    // The material file leaves _Depth out, so the shader's default of 7 holds, while _Speed goes
    // from 2 to 3.
    EXPECT_EQ(pond->GetFloat("_Depth"), 7);
    EXPECT_EQ(pond->MainColor(), kRed);
    EXPECT_EQ(Require(pond->MainTexture()).Name(), "ripples");
    EXPECT_EQ(pond->MainTextureScale(), Vector2(2, 3));

    // A queue set by hand does not outlast a change of shader: 3100 gives way to the lit shader's
    // own queue. The main colour carries over, but a property that the new shader lacks is gone.
    pond->SetQueue(3100);
    pond->SetShader(Shader::Find(ShaderName::kLit));
    EXPECT_EQ(pond->Queue(), RenderQueue::kOpaque);
    EXPECT_EQ(pond->MainColor(), kRed);
    EXPECT_FALSE(pond->HasProperty("_Speed"));
    // Find does not keep a shader alive: once pond has let go of it, the name leads nowhere.
    EXPECT_EQ(Shader::Find("Game/Water"), nullptr);
}

TEST_F(Materials, AFaultIsReportedWithItsFileAndPlace) {
    const struct {
        const char *file, *text, *complaint;
    } cases[] = {
        {"a.material.json", R"({"shader": "Nope"})", "a.material.json: shader: there is no built-in shader"},
        {"b.material.json", R"({"shader": "Engine/Lit", "_Colour": 1})", "_Colour: the shader has no such property"},
        {"c.shader", "", "c.shader: line 0: the shader has no @shader name"},
        {"d.shader", "@shader D\n@pass blend=soft", "line 2: expected one of off, alpha"},
        {"e.shader", "@shader E\n@color _Color 1 1", "line 2: expected a number"},
        {"f.shader", "@shader F\n@fragment", "line 2: a stage must follow @pass"},
        {"g.shader", "@shader G\n@pass\n@vertex\nvoid main() {}", "a pass has no @fragment"},
        {"h.shader", "@shader H\n@level 1\n@level 0\n@pass\n@fragment", "a level has no @pass"},
        {"i.shader", "\x89PNG\n", "line 1: code must follow"},
        {"j.ttf", "not a font", "j.ttf: Not a scalable font"},
    };
    for (const auto& fault : cases) EXPECT_THAT([&] { Load(fault.file, fault.text); }, FailsWith(fault.complaint));
}

TEST_F(Materials, ALevelOfDetailOutlastsTheUnloadingOfUnusedAssets) {
    // A limit of -5 brings the last level into force. No reference is held here, so the shader has
    // to survive the unloading by other means.
    Shader::Find(ShaderName::kLit)->SetMaximumLOD(-5);
    AssetShelf::UnloadUnused();
    const Shader& lit = Require(Shader::Find(ShaderName::kLit));
    // Comparing addresses shows that the passes are that very level's, not equal ones from
    // elsewhere.
    EXPECT_EQ(lit.Passes().data(), lit.Source().levels.back().passes.data());
}

TEST_F(Materials, ARenderersOwnMaterialIsCopiedOnceAndReachesNobodyElse) {
    const Ref<Template> crate =
        ReadTemplate(R"({"components": [{"type": "MeshRenderer", "materials": [{"shader": "Engine/Lit"}, null]}]})");
    auto& one = *crate->Root().Instantiate().GetComponent<Renderer>();
    auto& other = *crate->Root().Instantiate().GetComponent<Renderer>();
    EXPECT_EQ(one.SharedMaterial(), other.SharedMaterial());

    // The first call puts a copy into this renderer's slot; the empty second slot stays as it is.
    Material* own = one.GetMaterial();
    own->SetMainColor(kRed);
    EXPECT_THAT(one.Materials(), testing::ElementsAre(own, nullptr));
    EXPECT_EQ(other.SharedMaterial()->MainColor(), Color::White());

    // A clone of a renderer with its own material must copy again, or black would reach the
    // original.
    one.sceneObject().Instantiate().GetComponent<Renderer>()->GetMaterial()->SetMainColor(Color::Black());
    EXPECT_EQ(own->MainColor(), kRed);

    // Once a shared material is back in the slot, the earlier copy no longer counts and the next
    // call has to make a new one.
    one.SetSharedMaterial(other.SharedMaterial());
    EXPECT_NE(one.GetMaterial(), other.SharedMaterial());
}

}  // namespace
}  // namespace Engine
