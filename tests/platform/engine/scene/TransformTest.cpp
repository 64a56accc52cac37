/*
 * Checks how transforms and rectangles turn local values into world ones when parents move, resize
 * or are replaced. The scenes are small enough to work out by hand, and changes are read back
 * directly, except that replacing a transform is given a step to finish. One test also looks at
 * what is refused: too deep a chain, a ring and a position that is not finite.
 */
#include "platform/engine/scene/RectTransform.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using Transforms = EngineTest;

TEST_F(Transforms, AChildFollowsItsParentAndKeepsItsWorldPlaceWhenItLeaves) {
    Transform& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                                  "children": [{"name": "child", "position": [0, 0, 1]}]})")
                            .transform();
    Transform& child = *parent.Find("child");
    // The child's offset (0, 0, 1) is doubled and turned to (2, 0, 0), which added to 10 gives 12.
    EXPECT_THAT(child.Position(), IsNear({12, 0, 0}));

    parent.SetPosition({0, 5, 0});
    EXPECT_THAT(child.InverseTransformPoint({4, 5, 0}), IsNear({0, 0, 1}));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear({2, 5, 0}));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear({0, 90, 0}));
    EXPECT_THAT(child.LocalScale(), IsNear({2, 2, 2}));
}

TEST_F(Transforms, RingsEndlessChainsAndPlacesThatAreNotFiniteAreRefused) {
    Transform* top = &SceneObject::Create("top").transform();
    Transform* bottom = top;
    // Starts at 1 because `top` is already the first level; the chain then has exactly kMaxDepth
    // links.
    for (int depth = 1; depth < Transform::kMaxDepth; ++depth)
        bottom = &SceneObject::Create("link", bottom).transform();

    EXPECT_THAT([&] { SceneObject::Create("more", bottom); }, FailsWith("nest at most"));
    EXPECT_THAT([&] { top->SetParent(bottom); }, FailsWith("child of itself"));
    top->SetPosition({NAN, 0, 0});
    ExpectError("not finite");
    EXPECT_EQ(bottom->Position(), Vector3());
}

TEST_F(Transforms, ARectangleFollowsItsAnchorsWhenItsParentIsResized) {
    RectTransform& panel = Spawn(R"({"rect": {"size": [200, 100]}, "children": [{"name": "bar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "position": [10, 0], "size": [-20, 30]}}]})")
                               .RequireRectTransform();
    RectTransform& bar = panel.Find("bar")->rectTransform();
    panel.SetSizeDelta({400, 300});
    // The bar is anchored to both sides, so its width is 400 - 20 = 380; its pivot at the top left
    // puts the rectangle from y = -30 to 0.
    EXPECT_EQ(bar.GetRect(), (Rect{0, -30, 380, 30}));
    EXPECT_THAT(bar.WorldCorners()[0], IsNear({-190, 120, 0}));

    bar.SetPosition({0, 0, 0});
    // Counted from the panel's top left corner, which is at (-200, 150).
    EXPECT_EQ(bar.AnchoredPosition(), Vector2(200, -150));
    bar.SetOffsetMin({0, -300});
    // The upper right offset stays at (180, -150), so the size becomes 400 + 180 by -150 + 300.
    EXPECT_EQ(bar.Size(), Vector2(580, 150));
}

TEST_F(Transforms, APlainTransformBecomesARectangleInTheSamePlace) {
    SceneObject& object = Spawn(R"({"position": [3, 4, 0], "children": [{"name": "child"}]})");
    const Handle<Transform> plain = object.transform();
    const RectTransform& rect = object.AddComponent<RectTransform>();
    Step();
    EXPECT_FALSE(plain);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(3, 4));
    EXPECT_EQ(rect.GetChild(0).Parent(), &rect);
    EXPECT_EQ(rect.GetChild(0).Position(), Vector3(3, 4, 0));
}

}  // namespace
}  // namespace Engine
