/*
 * Casts rays at colliders and lets bodies fall and slide, comparing the results with values worked
 * out by hand. SpawnWith wraps a list of components into an object's JSON, so one test body can
 * run over several kinds of collider. The ray tests query straight after moving, scaling or
 * disabling something, with no step between, so a query has to see the scene as it is now. The
 * body tests let time pass first and then read the transforms back.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/Time.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/RigidBody.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class Rays : public EngineTest {
protected:
    SceneObject& SpawnWith(const std::string& components, Transform* parent = nullptr) {
        return Spawn(R"({"components": [)" + components + "]}", parent);
    }
};

TEST_F(Rays, HitEachKindUnderAParentThatWasJustMovedTurnedAndScaled) {
    const std::string kinds[] = {
        R"({"type": "BoxCollider"})",
        R"({"type": "SphereCollider", "isTrigger": true})",
        R"({"type": "CapsuleCollider"})",
        R"({"type": "CapsuleCollider", "direction": 2, "height": 3, "center": [0, 0, 1]})",
        R"({"type": "MeshRenderer", "shape": "Cube"}, {"type": "MeshCollider"})",
        R"({"type": "MeshRenderer", "shape": "Cube"}, {"type": "MeshCollider", "convex": true})"};
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        Transform& parent = SceneObject::Create("parent").transform();
        Collider& collider = *SpawnWith(kind, &parent).GetComponent<Collider>();
        ASSERT_TRUE(Physics::Raycast({{0, 0, -5}, kForward}));

        collider.transform().SetLocalPosition({0, 0, 2});
        parent.SetPosition({10, 20, 30});
        parent.SetEulerAngles({0, 90, 0});
        parent.SetLocalScale(Vector3(4));
        EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, kForward}));

        // The parent turns local +z into world +x, so the object is at x = 10 + 2 * 4 = 18 and its
        // near side, 0.5 * 4 closer, at 16. The direction has length 3, yet the distance is in
        // world units: 16 + 1000 = 1016.
        const Ray ray{{-1000, 20, 30}, kRight * 3.f};
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider.Get(), &collider);
        EXPECT_THAT(hit->point, IsNear(Vector3(16, 20, 30), 0.01f));
        EXPECT_THAT(hit->normal, IsNear(-kRight, 0.01f));
        EXPECT_NEAR(hit->distance, 1016, 0.01);

        EXPECT_FALSE(Physics::Raycast(ray, 1015));
        // The shapes reach 0.5 * 4 = 2 to the side, up to z = 32, so 32.1 just misses.
        EXPECT_FALSE(Physics::Raycast({{-1000, 20, 32.1f}, kRight}));
        EXPECT_FALSE(Physics::Raycast({{16.5f, 20, 30}, kRight})) << "from inside";
        // The collider stays in the scene during the following rounds; being disabled keeps it out
        // of their rays.
        collider.SetEnabled(false);
        EXPECT_FALSE(Physics::Raycast(ray));
    }
}

TEST_F(Rays, TakeTheNearestOnTheirLayersAndSurviveNonsense) {
    SceneObject& far = Spawn(R"({"position": [0, 0, 9], "components": [{"type": "BoxCollider"}]})");
    SceneObject& near = Spawn(R"({"position": [0, 0, 3], "layer": 31, "components": [{"type": "SphereCollider"}]})");
    EXPECT_EQ(&Physics::Raycast({}).value().collider->sceneObject(), &near);
    // Mask 1 has just bit 0 set, so the nearer sphere on layer 31 is passed over.
    EXPECT_EQ(&Physics::Raycast({}, 100, 1).value().collider->sceneObject(), &far);

    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    EXPECT_FALSE(Physics::Raycast({{NAN, 0, 0}, kForward}));
    EXPECT_FALSE(Physics::Raycast({}, NAN));
    near.GetComponent<SphereCollider>()->radius = NAN;
    far.transform().SetLocalScale({});
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(Rays, NameAMeshsTriangleAndTexturePointAndPassThroughItsBack) {
    SceneObject& quad = SpawnWith(R"({"type": "MeshRenderer", "shape": "Quad"}, {"type": "MeshCollider"})");
    quad.transform().SetLocalScale({4, 2, 1});
    // The quad spans -2 to 2 and -1 to 1, so this point has u = (-1 + 2) / 4 = 0.25 and v = (0.8 +
    // 1) / 2 = 0.9.
    const RaycastHit left = Physics::Raycast({{-1, 0.8f, -1}, kForward}).value();
    const RaycastHit right = Physics::Raycast({{1, -0.8f, -1}, kForward}).value();
    EXPECT_THAT(left.textureCoord, IsNear(Vector2(0.25f, 0.9f)));
    EXPECT_THAT((std::array{left.triangleIndex, right.triangleIndex}), testing::UnorderedElementsAre(0, 1));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 1}, -kForward}));

    // Mirroring gives u = 1 - 0.25 = 0.75. It also reverses the winding of the triangles, yet the
    // side towards the ray must still count as the front.
    quad.transform().SetLocalScale({-4, 2, 1});
    EXPECT_THAT(Physics::Raycast({{-1, 0.8f, -1}, kForward}).value().textureCoord, IsNear(Vector2(0.75f, 0.9f)));
}

using RigidBodies = Rays;

TEST_F(RigidBodies, FallThroughTriggersOntoTheGroundAndOnWhenItGoes) {
    SceneObject& ground = SpawnWith(R"({"type": "MeshRenderer", "shape": "Plane"}, {"type": "MeshCollider"})");
    Spawn(R"({"position": [0, 2, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]})");
    // The collider sits on a child of the body and is 2 high, so the crate rests with its centre 1
    // above the ground.
    Transform& crate = Spawn(R"({"position": [0, 4, 0], "components": [{"type": "RigidBody"}],
        "children": [{"scale": [1, 2, 1], "components": [{"type": "BoxCollider"}]}]})")
                           .transform();
    StepSeconds(3);
    EXPECT_NEAR(crate.Position().y, 1, 0.01);

    // The crate is at rest by now and has to start falling again, by about 9.81 / 2 = 4.9 in the
    // first second.
    ground.Destroy();
    StepSeconds(1);
    EXPECT_NEAR(crate.Position().y, 1 - 9.81 / 2, 0.3);
    crate.sceneObject().Destroy();
    Step();
}

TEST_F(RigidBodies, FollowForcesInScaledTimeUnlessKinematic) {
    RigidBody& body = *SpawnWith(R"({"type": "RigidBody", "mass": 2, "useGravity": false})").GetComponent<RigidBody>();
    // The force acts for one frame of 1/30 s: 60 / 2 / 30 gives a speed of 1.
    body.AddForce({60, 0, 0});
    StepSeconds(1);
    EXPECT_THAT(body.Velocity(), IsNear(kRight));
    EXPECT_THAT(body.transform().Position(), IsNear(kRight, 0.05f));

    body.transform().SetPosition({});
    Time::SetTimeScale(0.5f);
    // Thirty frames are half a second of scaled time, so the body covers 0.5; the next thirty, as
    // kinematic, add nothing.
    Step(30);
    body.isKinematic = true;
    Step(30);
    EXPECT_THAT(body.transform().Position(), IsNear(kRight / 2.f));
    EXPECT_THAT([&] { body.SetVelocity({NAN, 0, 0}); }, FailsWith("not finite"));
}

}  // namespace
}  // namespace Engine
