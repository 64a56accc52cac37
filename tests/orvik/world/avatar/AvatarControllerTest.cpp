#include "platform/engine/graphics/MeshRenderer.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using Avatar = WorldTest;

TEST_F(Avatar, AMissingOneIsStoodInForUnderItsName) {
    AvatarController& avatar = Require(AvatarController::LoadAvatar("ava_nobody"));
    TakeErrors();
    EXPECT_EQ(avatar.Name(), "ava_nobody");
    EXPECT_THAT(avatar.TopPoint(), IsNear(Vector3(0, 1.8f, 0)));
    EXPECT_TRUE(avatar.Capsule().ColliderCapsule()->isTrigger);

    // Size and rotation are changed first, so that the second load, which returns the same pooled
    // object, shows that both were reset.
    avatar.Resize(2);
    avatar.transform().SetLocalEulerAngles({0, 90, 0});
    Resources().Recover(&avatar.sceneObject());
    ASSERT_EQ(AvatarController::LoadAvatar("ava_nobody"), &avatar);
    EXPECT_EQ(avatar.Size(), 1);
    EXPECT_THAT(avatar.transform().Forward(), IsNear(kForward));
}

TEST_F(Avatar, ResizingScalesTheModelTheCapsuleAndTheRider) {
    AvatarController &horse = SpawnAvatar(), &rider = SpawnAvatar("rider", {5, 0, 0});
    horse.Resize(2);
    horse.SetAttachedController(&rider);
    // The rider takes over its carrier's size and moves from (5, 0, 0) to the origin, and its
    // collider is off while it is carried.
    EXPECT_EQ(rider.Size(), 2);
    EXPECT_EQ(rider.PosPoint(), Vector3());
    EXPECT_FALSE(rider.Capsule().ColliderCapsule()->Enabled());

    // Of these sizes 3 alone takes effect; zero, negative and NAN leave it as it is. The capsule
    // is then 1.8 * 3 = 5.4 high, with the focus point at half of that, 2.7.
    for (const float size : {3.f, 0.f, -1.f, NAN}) horse.Resize(size);
    EXPECT_EQ(horse.ModelTrans()->LocalScale(), Vector3(3));
    EXPECT_FLOAT_EQ(horse.Capsule().ColliderCapsule()->height, 5.4f);
    EXPECT_THAT(horse.FocusPoint(), IsNear(Vector3(0, 2.7f, 0)));
    EXPECT_FLOAT_EQ(rider.BoundRange(), 1.5f);

    // Reset also sends the rider to the pool, which is why loading its name gives the same object,
    // with motion and collider on again.
    horse.Reset();
    EXPECT_EQ(horse.AttachedController(), nullptr);
    EXPECT_EQ(horse.ModelTrans()->LocalScale(), Vector3(1));
    EXPECT_EQ(AvatarController::LoadAvatar("rider"), &rider);
    EXPECT_TRUE(rider.Motion().IsActive && rider.Capsule().ColliderCapsule()->Enabled());
}

TEST_F(Avatar, NoneComesToCarryItself) {
    AvatarController &a = SpawnBareAvatar(), &b = SpawnBareAvatar(), &c = SpawnBareAvatar();
    a.SetAttachedController(&b);
    b.StoreAttachedController(&c);
    // a carries b and b carries c, so c may take neither itself nor a, which would close the ring.
    // The three refused calls leave an error apiece and c without a rider.
    c.SetAttachedController(&c);
    c.SetAttachedController(&a);
    c.StoreAttachedController(&a);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(c.AttachedController(), nullptr);

    // Nor do calls go round when the rider's parts are pointed at its carrier.
    b.Render().OnAwake(&a);
    // Calls on a carrier reach its rider too. With the parts of b woken on a, passing a call on
    // could lead back to a, so the next two lines also check that the calls return at all.
    b.Actions().OnAwake(a);
    a.Render().Display(false);
    a.Actions().Stop();

    // The links come from component data here, not from the setters, and a loop has to be caught
    // on this way in as well.
    const SceneObject& ring = Spawn(R"({"name": "ring",
        "components": [{"type": "AvatarController", "AttachedController": {"object": "rider"}}],
        "children": [{"name": "model"}, {"name": "rider", "children": [{"name": "model"}],
            "components": [{"type": "AvatarController", "AttachedController": {"object": ""}}]}]})");
    ExpectError("cannot be attached to itself");
    ring.GetComponent<AvatarController>()->Render().Display(false);
}

TEST_F(Avatar, OneWithoutAModelSaysSoAndDoesNotTick) {
    auto& avatar = SceneObject::Create("headless").AddComponent<AvatarController>();
    ExpectError("Avatar[headless] has not contain avatar object in child");
    // Gives both the actions and the motion something to do, so that three frames would show it if
    // either ticked.
    avatar.Actions().AddAction("wait");
    avatar.Actions().Play("wait");
    avatar.Motion().AddPathPoint({1, 0, 0}, {});
    Step(3);
    EXPECT_FALSE(avatar.Actions().CheckIfPlaying());
    EXPECT_EQ(avatar.Forward(), Vector3(1));
}

TEST_F(Avatar, WidgetsHangOnMarkPointsAndGoToThePoolAsTheyCame) {
    AddBundle("hat", R"({"components": [{"type": "MeshRenderer", "shape": "Sphere",
        "materials": [{"shader": "Engine/Unlit"}]}]})");
    AvatarController& avatar = SpawnAvatar();
    AvatarMarkPoint& points = avatar.MarkPoints();
    const Transform& top = points.Find("top")->transform();
    points.AddWidget("hat", "nowhere", "a");
    // An unknown point is turned down before the bundle is loaded: "hat" has no count at all,
    // rather than a count of 0.
    EXPECT_EQ(RefCountOf("hat"), std::nullopt);
    // Point and tag need not be unique: "top" gets two hats, both tagged "a".
    for (const char* point : {"top", "top", "root"}) points.AddWidget("hat", point, "a");
    ASSERT_EQ(top.ChildCount(), 2);
    const auto& first = Require(top.GetChild(0).GetComponent<MeshRenderer>());
    EXPECT_EQ(first.transform().Position(), points.GetPosition("top"));

    avatar.Render().SetGrey(true);
    EXPECT_EQ(first.SharedMaterial()->GetShader()->FullName(), "Orvik/Character/CharacterGrey");
    // One call takes away one widget, the first, though both share the tag. It gets its own shader
    // back before it is put away, or its next user would receive a grey hat.
    points.RemoveWidget("top", "a");
    EXPECT_EQ(first.SharedMaterial()->GetShader()->FullName(), "Engine/Unlit");
    EXPECT_FALSE(first.sceneObject().IsActive());
    EXPECT_EQ(top.ChildCount(), 1);

    // Clearing has to cope with a widget that was destroyed from outside. The hat still found
    // afterwards is the one on "root", which stays until Reset.
    top.GetChild(0).sceneObject().Destroy();
    points.ClearWidgets("top");
    EXPECT_NE(avatar.Render().GetMeshRender("hat"), nullptr);
    avatar.Reset();
    EXPECT_EQ(avatar.Render().GetMeshRender("hat"), nullptr);
}

}  // namespace
}  // namespace Orvik
