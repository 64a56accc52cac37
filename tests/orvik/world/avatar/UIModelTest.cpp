/*
 * Shows an avatar inside an interface view and checks its picture, its return to the pool and its
 * reaction to the pointer. The view holds a blue backdrop, the model's stand and a mask that
 * starts inactive. The constructor hands the avatar to the stand, so each test begins with it on
 * show.
 */
#include "orvik/world/avatar/UIModel.h"

#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Not;

class ModelInView : public WorldTest {
protected:
    static constexpr Vector2 kMiddle{640, 360};

    ModelInView() { mModel.SetValue(&mAvatar.sceneObject()); }

    // The view must come first among the members, because the model element is looked up in it.
    UIView& mView = ShowView(R"(
        {"name": "back", "rect": {"size": [500, 600]}, "components": [{"type": "Image", "color": [0, 0, 1]}]},
        {"name": "stand", "position": [0, 0, -200], "rotation": [0, 180, 0], "scale": [250, 250, 250], "components": [
            {"type": "BoxCollider"},
            {"type": "UIModel", "mUpdateKey": "stand", "EventKey": "E_POKE", "canDragRotate": true,
             "UseClickAnimation": true, "AvatarCenter": true}]},
        {"name": "mask", "layer": 5, "active": false, "rect": {"position": [0, -150], "size": [500, 300]},
         "components": [{"type": "MeshRenderer"}, {"type": "UIModelMask"}]})");
    UIModel& mModel = Element<UIModel>("stand");
    AvatarController& mAvatar = SpawnAvatar();
};

TEST_F(ModelInView, AnAvatarStandsInTheViewAndTheMaskCutsIt) {
    // The mask covers x 390 to 890 and y 60 to 360. The lower area lies 10 pixels inside it, the
    // upper one starts 10 pixels above it.
    const Rect lower{400, 70, 480, 280}, upper{400, 370, 480, 280};
    const auto isAvatar = Not(IsColor({0, 0, 1}));
    Step();
    const Picture whole = Shoot();
    EXPECT_GT(CountPixels(whole, isAvatar, lower), 10000);
    // Its face is lit, though the scene has no light.
    EXPECT_GT(whole.At(640, 460).r, 200);

    mView.transform().Find("mask")->SetObjectActive(true);
    Step();
    const Picture masked = Shoot();
    // Pure backdrop is expected here: the mask removes the model without painting over the blue.
    EXPECT_EQ(CountPixels(masked, isAvatar, lower), 0);
    EXPECT_GT(CountPixels(masked, isAvatar, upper), 10000);
}

TEST_F(ModelInView, WhatWasShownGoesToThePoolAsItCame) {
    EXPECT_THAT(mAvatar.transform().LocalPosition(), IsNear(Vector3(0, -0.9f, 0)));
    // Setting the model already on show must not send it to the pool or hide it.
    mModel.SetModel(&mAvatar.sceneObject());
    EXPECT_EQ(mAvatar.ModelObject()->Layer(), 5);
    EXPECT_TRUE(mAvatar.IsActive());

    // A value that is not an object clears the stand. Loading "hero" then yields the same avatar,
    // with its layer and collider restored.
    mModel.SetValue("no object");
    EXPECT_EQ(mModel.GetModel(), nullptr);
    ASSERT_EQ(AvatarController::LoadAvatar("hero"), &mAvatar);
    EXPECT_EQ(mAvatar.ModelObject()->Layer(), 0);
    EXPECT_TRUE(mAvatar.Capsule().ColliderCapsule()->Enabled());
}

TEST_F(ModelInView, ADragSpinsItAndOnlyAShortPressIsAClick) {
    Press(kMiddle);
    MoveTo(kMiddle + Vector2(40, 0));
    // Forty pixels to the right turn the stand from 180 to 170 degrees, a quarter of a degree per
    // pixel.
    EXPECT_NEAR(mModel.transform().LocalEulerAngles().y, 170, 0.01f);
    EXPECT_TRUE(mAvatar.Actions().CheckIfPlay("attack"));
    // Held this long, the press no longer counts as a click. The tap at (10, 10) misses the model,
    // so it is silent as well.
    StepSeconds(0.2);
    Release(kMiddle);
    Tap({10, 10});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Tap(kMiddle);
    mModel.SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_POKE(stand)"));
    mModel.SetActive(true);
    Press(kMiddle);
    // Switching the model off during a short press still delivers the click, exactly once.
    mModel.SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("E_POKE(stand)"));
}

}  // namespace
}  // namespace Orvik
