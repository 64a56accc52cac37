/*
 * Lets a script shape colliders, cast rays at them and throw a body, with expected numbers that
 * follow from plain geometry and mechanics. The ray hit is made in C++ and handed over as a
 * global.
 */
#include "platform/engine/physics/Physics.h"
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using PhysicsExports = ScriptTest;

TEST_F(PhysicsExports, AScriptShapesCollidersAndReadsHits) {
    Spawn(R"({"name": "sign", "position": [0, 0, 5], "components": [
        {"type": "MeshRenderer", "shape": "Quad"}, {"type": "MeshCollider"}]})");
    StartScripts();
    SetGlobal("hit", New<RaycastHitObject>(Physics::Raycast({{0.25f, 0, 0}, kForward}).value()));
    // A hit at x = 0.25 on a quad of width 1 has u = 0.5 + 0.25 = 0.75. The box reaches 1 + 4 / 2
    // = 3 in y. The capsule lies along z and begins at -3, which is 7 from the ray's origin; the
    // sphere begins at -2, so a reach of 9 hits it and 7 does not.
    Lua(R"(
        assert(getmetatable(hit) == RaycastHit and hit.transform.name == "sign" and hit.triangleIndex >= 0)
        assert(hit.point == Vector3.New(0.25, 0, 5) and hit.textureCoord == Vector2.New(0.75, 0.5))

        local object = Engine.SceneObject.New("shapes")
        object:AddComponent(typeof(Engine.MeshCollider)).sharedMesh = hit.collider.sharedMesh
        local box = object:AddComponent(typeof(Engine.BoxCollider))
        box.size, box.center = Vector3.New(2, 4, 6), Vector3.up
        assert(box.bounds.max == Vector3.New(1, 3, 3))
        local capsule = object:AddComponent(typeof(Engine.CapsuleCollider))
        capsule.height, capsule.direction = 6, 2
        local sphere = object:AddComponent(typeof(Engine.SphereCollider))
        sphere.radius = 2

        local ray = {origin = Vector3.New(0, 0, -10), direction = Vector3.forward}
        assert(math.abs(capsule:Raycast(ray).distance - 7) < 0.01 and sphere:Raycast(ray, 9).collider == sphere)
        assert(sphere:Raycast(ray, 7) == nil and not pcall(object.AddComponent, object, typeof(Engine.Collider)))
    )");
}

TEST_F(PhysicsExports, AScriptThrowsABody) {
    StartScripts();
    // The mass is set before the impulse, so 6 / 2 gives a speed of 3, and the ball is 3 units
    // along after one second.
    Lua(R"(
        ball = Engine.SceneObject.New("ball")
        body = ball:AddComponent(typeof(Engine.RigidBody))
        assert(ball:AddComponent(typeof(Engine.SphereCollider)).attachedRigidBody == body)
        body.mass = 2
        body:AddImpulse(Vector3.New(6, 0, 0))
        assert(not pcall(body.AddForce, body, Vector3.New(0 / 0, 0, 0)))
    )");
    Step(30);
    Lua(R"(
        assert(math.abs(ball.transform.position.x - 3) < 0.01 and math.abs(body.velocity.y + 9.81) < 0.01)
        ball.transform.position, body.velocity = Vector3.New(1e30, 0, 0), Vector3.New(1e18, 0, 0)
        body.drag, body.mass = 0 / 0, 0 / 0
    )");
    // After the huge and NaN values nothing is compared; the three steps just have to finish.
    Step(3);
}

}  // namespace
}  // namespace Orvik
