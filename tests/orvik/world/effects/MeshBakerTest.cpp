/*
 * Bakes an animated avatar's skinned meshes into a statue and compares the outlines of the two in
 * pictures, to show that the statue keeps the pose and needs nothing of the avatar.
 */
#include "orvik/world/effects/MeshBaker.h"

#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using Baking = WorldTest;

TEST_F(Baking, ABakedPoseIsDrawnInItsColourAndOutlivesTheAvatar) {
    SpawnCamera({0, 1, -3}, kUp);
    SceneObject& hero = SpawnAvatar().sceneObject();
    StepSeconds(0.2);
    const auto any = testing::Not(IsColor(Color::Black(), 0));
    const Rect outline = ExtentOf(Shoot(), any);

    const auto skins = hero.GetComponentsInChildren<SkinnedMeshRenderer>();
    const SceneObject& statue = MeshBaker::CreateSkinnedMeshEntity(skins, "No/Such", {0, 1, 0}, "statue");
    EXPECT_EQ(statue.transform().Children().size(), skins.size());
    // With the avatar gone before the second picture, the outline found there can only be the
    // statue's.
    hero.Destroy();
    StepSeconds(0.2);
    EXPECT_GT(outline.height, 100);
    EXPECT_EQ(ExtentOf(Shoot(), testing::AllOf(any, testing::Field(&Color32::r, 0))), outline);
}

}  // namespace
}  // namespace Orvik
