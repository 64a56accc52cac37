/*
 * Checks how shader names are resolved, and which lookups and materials share one object.
 */
#include "platform/runtime/Files.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {
namespace {

using Shaders = ResourcesTest;

TEST_F(Shaders, ThePackageWinsByTheLastPartOfTheName) {
    // The package's Lit.shader holds the text of Unlit, so a lookup of Lit that ends at the name
    // Engine/Unlit proves that the package's file was taken.
    AddFiles("shader_package",
             {{"Lit.shader", Files::ReadText(SourcePath("data/builtin/Shaders/Engine/Unlit.shader"))}});
    ShaderTools::InitShaderPackage();
    StepSeconds(35);
    EXPECT_EQ(ShaderTools::Find("Engine/Lit"), ShaderTools::Find("Other/Lit"));
    EXPECT_FALSE(ResourceMgr::PreLoadShader("Engine/None"));

    ResourceMgr::SetShaderLOD("Other/Lit", 100);
    ResourceMgr::SetShaderLOD("Engine/Copy", 5);
    // The list has a line for each name looked up, not for each shader: Engine/Lit and Other/Lit
    // lead to one shader, so the 100 set through one name shows in both lines.
    EXPECT_EQ(ShaderTools::GetShadersInfo(),
              "Shader Info: \n\tEngine/Unlit | True | 100\n\tEngine/Unlit | True | 100\n\tEngine/Copy | True | 5\n");
}

TEST_F(Shaders, TheFirstVariantOfATypeStands) {
    ResourceMgr::SetMapTypeShader("Engine/Lit", "flat", "Engine/Unlit");
    ResourceMgr::SetMapTypeShader("Engine/Lit", "flat", "Engine/Copy");
    EXPECT_EQ(Require(ShaderTools::FindWithType("Engine/Lit", "flat")).FullName(), "Engine/Unlit");
    EXPECT_FALSE(ShaderTools::FindWithType("Engine/Lit", "grey"));
}

TEST_F(Shaders, EveryFixedMaterialExistsSharedOrFresh) {
    for (const auto get : {ShaderTools::GetRayMaterial, ShaderTools::GetUIModelMaterial, ShaderTools::GetUIGreyMaterial,
                           ShaderTools::GetUIGreyMaterialText}) {
        // With true the material is shared between callers, with false it is a new one.
        EXPECT_EQ(get(true).Get(), get(true).Get());
        EXPECT_NE(get(true).Get(), get(false).Get());
    }
    EXPECT_FALSE(ShaderTools::GetShareMaterial("None"));
    ExpectError("GetShareMaterial Failed, Shader[None] is null");
}

}  // namespace
}  // namespace Orvik
