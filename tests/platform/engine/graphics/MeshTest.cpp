/*
 * Checks the built-in shapes, the data that a mesh refuses and the way it tidies skin weights. The
 * tests that change a mesh do so on a Copy() of a shape.
 */
#include "platform/engine/graphics/Shapes.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Meshes, EveryShapeHasItsSizeAndItsFrontsOutside) {
    const std::pair<Shape, Vector3> shapes[] = {{Shape::Quad, {1, 1, 0}},
                                                {Shape::Plane, {10, 0, 10}},
                                                {Shape::Cube, {1, 1, 1}},
                                                {Shape::Sphere, {1, 1, 1}},
                                                {Shape::Capsule, {1, 2, 1}}};
    for (const auto& [shape, size] : shapes) {
        const Mesh& mesh = *ShapeMesh(shape);
        EXPECT_THAT(mesh.GetBounds().Size(), IsNear(size));
        const Ref<Mesh> rebuilt = mesh.Copy();
        // The new normals follow from the triangles' winding, so a triangle wound the wrong way
        // would point against the stored normal. The tolerance allows for flat triangles standing
        // in for a curved surface.
        rebuilt->RecalculateNormals();
        const size_t some = mesh.Vertices().size() / 3;
        EXPECT_THAT(rebuilt->Vertices()[some].normal, IsNear(mesh.Vertices()[some].normal, 0.1f));
    }
}

TEST(Meshes, WhatWouldLeaveOneBrokenIsRefused) {
    const Ref<Mesh> mesh = ShapeMesh(Shape::Quad)->Copy();
    // Index 2 is past two vertices, and two indices make no triangle. The skins fail on too few
    // weights for four vertices and on bone 1 where only bone 0 exists.
    EXPECT_THROW(mesh->Set(std::vector<Vertex>(2), std::vector<uint32_t>{0, 1, 2}), RangeError);
    EXPECT_THROW(mesh->Set(std::vector<Vertex>(2), std::vector<uint32_t>{0, 1}), RangeError);
    EXPECT_THROW(mesh->SetSkin({{}}, {Matrix(1)}), RangeError);
    EXPECT_THROW(mesh->SetSkin({{}, {}, {}, {{1}, {1}}}, {Matrix(1)}), RangeError);
    EXPECT_EQ(mesh->Vertices().size(), 4U);
    EXPECT_TRUE(mesh->Weights().empty());
}

TEST(Meshes, WeightsAreOrderedAndAddUpToOne) {
    const Ref<Mesh> mesh = ShapeMesh(Shape::Quad)->Copy();
    // Weights 1 and 3 become 0.25 and 0.75, the larger first. Bone 99 does not exist, but with
    // weights of 0 and NAN it is dropped instead of refused.
    mesh->SetSkin({{{0, 99, 1, 99}, {1, 0, 3, NAN}}, {}, {}, {}}, {Matrix(1), Matrix(1)});
    EXPECT_THAT(mesh->Weights()[0].bones, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(mesh->Weights()[0].weights, ElementsAre(0.75f, 0.25f, 0, 0));
    EXPECT_THAT(mesh->Weights()[1].weights, ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace Engine
