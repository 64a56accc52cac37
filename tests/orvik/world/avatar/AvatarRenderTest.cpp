/*
 * Checks what an avatar looks like, partly through the material of its body and partly by counting
 * pixels in rendered pictures. Changes of colour, shader, texture and queue are made through the
 * avatar's render object, then compared with the state before or with a second avatar. Several
 * tests end in a reset, which has to bring the earlier look back.
 */
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::Each, testing::Matcher, testing::Not, testing::Truly;

class Looks : public WorldTest {
protected:
    static Material& SkinOf(const AvatarController& avatar) {
        return *avatar.Render().GetMeshRender("body")->SharedMaterial();
    }
    static std::string ShaderOf(const AvatarController& avatar) { return SkinOf(avatar).GetShader()->FullName(); }
    static Matcher<Color32> IsLit() { return Not(IsColor(Color::Black())); }
    static Matcher<Color32> IsColoured() {
        // A grey pixel has nearly equal channels; a gap of more than 20 between neighbouring ones
        // counts as colour, which leaves room for rounding.
        return Truly(
            [](Color32 pixel) { return std::abs(pixel.r - pixel.g) > 20 || std::abs(pixel.g - pixel.b) > 20; });
    }

    Camera& mCamera = SpawnCamera({0, 1.5f, 5}, {0, 1, 0});
    AvatarController& mAvatar = SpawnAvatar();
    AvatarRender& mRender = mAvatar.Render();
};

TEST_F(Looks, GreyReachesTheWidgetAndNoOtherAvatar) {
    SpawnAvatar("other", {-2, 0, 0});
    mAvatar.MarkPoints().AddWidget(&Spawn(R"({"children": [{"scale": [0.4, 0.4, 0.4], "components": [
        {"type": "MeshRenderer", "shape": "Sphere", "materials": [{"shader": "Engine/Unlit"}]}]}]})"),
                                   "hand_l");
    mRender.SetColor({1, 0.6f, 0.6f}, "_Color");
    Step();
    // This strip, 200 pixels wide around the centre at x = 640, holds the avatar and its widget
    // but not the second avatar at x = -2.
    const Rect middle{540, 0, 200, 720};
    const Picture before = Shoot();
    mRender.SetGrey(true);
    const Picture grey = Shoot();
    EXPECT_GT(CountPixels(before, IsColor({1, 0.6f, 0.6f}), middle), 1000);
    EXPECT_EQ(CountPixels(grey, IsColoured(), middle), 0);
    // Counted over the whole picture, colour must remain: the second avatar has not turned grey.
    EXPECT_GT(CountPixels(grey, IsColoured()), 2000);
}

TEST_F(Looks, ShadersAreSwappedAndPutBackOnTheRiderToo) {
    AvatarController& rider = SpawnAvatar("rider");
    mAvatar.SetAttachedController(&rider);
    const std::string own = ShaderOf(mAvatar);
    const int queue = SkinOf(mAvatar).Queue();
    // An unknown shader, and a transparent variant that has not been mapped yet, both leave the
    // current shader in place.
    mRender.SetShader("No/Such");
    mRender.SetTransparent(true);
    EXPECT_EQ(ShaderOf(mAvatar), own);

    ResourceMgr::SetMapTypeShader(own, "Transparent", "Engine/Transparent");
    mRender.SetTransparent(true);
    mRender.SetRenderQueue(4321);
    mRender.SetDarken(true);
    EXPECT_EQ(ShaderOf(rider), "Engine/Transparent");
    // Darkening leaves the rider's main colour untouched, although the shader change does reach
    // the rider.
    EXPECT_EQ(SkinOf(rider).MainColor(), Color::White());

    mRender.Reset();
    EXPECT_THAT((std::array{ShaderOf(mAvatar), ShaderOf(rider)}), Each(own));
    EXPECT_EQ(SkinOf(mAvatar).Queue(), queue);
    EXPECT_EQ(SkinOf(mAvatar).MainColor(), Color::White());
}

TEST_F(Looks, AShaderThatTheLookUpDoesNotKnowStaysInPlace) {
    // Built straight from source text, this shader is one that a search by name cannot find. The
    // check compares pointers, so an equal copy would not pass.
    const Ref<Shader> shader = New<Shader>("@shader Own/Paint\n@pass\n@fragment\nvoid main() {}");
    AvatarController& avatar = SpawnBareAvatar();
    auto& render = avatar.ModelObject()->AddComponent<MeshRenderer>();
    render.SetSharedMaterial(New<Material>(shader));
    avatar.Render().OnAwake(&avatar);
    EXPECT_EQ(render.SharedMaterial()->GetShader(), shader.Get());
}

TEST_F(Looks, APulseEbbsInHalfItsTime) {
    Step(1, 0.1);
    mRender.SetBounceColor({1, 0, 0}, 1, "_Color");
    EXPECT_LT(SkinOf(mAvatar).MainColor().g, 0.1f);
    Step(2, 0.1);
    // After 0.2 s of the 0.5 s return, green is back to about 0.2 / 0.5 = 0.4. At 0.5 s, half the
    // time asked for, the colour is exactly white again.
    EXPECT_NEAR(SkinOf(mAvatar).MainColor().g, 0.41f, 0.01f);
    Step(3, 0.1);
    EXPECT_EQ(SkinOf(mAvatar).MainColor(), Color::White());
}

TEST_F(Looks, TexturesArePickedByNameAndAResetPutsTheDefaultBack) {
    AddTexture("fur");
    mRender.SetTexture("fur");
    mRender.DeafultTexture = SkinOf(mAvatar).MainTexture();
    mRender.ListPresetTexture.push_back(New<Texture2D>(2, 2));
    mRender.ListPresetTexture[0]->SetName("scales");
    mRender.SetPresetTexture("scales");
    // No preset has this name, so the texture chosen before stays.
    mRender.SetPresetTexture("feathers");
    EXPECT_EQ(SkinOf(mAvatar).MainTexture()->Name(), "scales");
    // Resetting the avatar goes back to DeafultTexture, which was set to "fur" above, and not to
    // the texture the model came with.
    mAvatar.Reset();
    EXPECT_EQ(SkinOf(mAvatar).MainTexture()->Name(), "fur");
}

TEST_F(Looks, GhostsStandUprightWhereTheBodyWasAndFadeAway) {
    AvatarMotion& motion = mAvatar.Motion();
    motion.SetPosition({2, 0, 0});
    motion.UseAction = true;
    motion.SetDestination({-9, 0, 0}, {});
    mRender.DisplayAffterImage(true);
    StepSeconds(0.8);
    // Measured with the body still visible, this gives the height that an upright figure has in
    // the picture.
    const Rect trail = ExtentOf(Shoot(), IsLit());
    mRender.Display(false);
    const Rect ghosts = ExtentOf(Shoot(), IsLit());
    EXPECT_GT(ghosts.width, 150);
    // Ghosts lying on their side would be far lower than the body, so similar heights show that
    // they stand.
    EXPECT_NEAR(ghosts.height, trail.height, 25);

    mRender.DisplayAffterImage(false);
    // With no new ghosts being made, those left must fade to nothing within 1.1 s.
    StepSeconds(1.1);
    EXPECT_EQ(CountPixels(Shoot(), IsLit()), 0);
}

TEST_F(Looks, ACopyOfTheModelStandsInItsPlaceWithALookOfItsOwn) {
    mAvatar.Motion().SetPosition({1, 0, 2});
    mAvatar.Resize(2);
    const SceneObject& copy = Require(mRender.CreateModel("double", "Engine/Unlit", {0, 1, 0}, "run"));
    // The whole world matrix is compared, so the doubled size has to carry over as well as the
    // position.
    EXPECT_EQ(copy.transform().LocalToWorld(), mAvatar.ModelTrans()->LocalToWorld());
    EXPECT_EQ(copy.GetComponent<Animator>()->CurrentState(), "run");
    EXPECT_EQ(copy.GetComponentInChildren<Renderer>()->SharedMaterial()->MainColor(), (Color{0, 1, 0}));
    // The green belongs to the copy's own material; a shared one would have coloured the avatar
    // too.
    EXPECT_EQ(SkinOf(mAvatar).MainColor(), Color::White());
}

}  // namespace
}  // namespace Orvik
