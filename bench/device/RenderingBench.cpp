/*
 * Checks that drawing a still scene allocates nothing and that skinned models cost in proportion
 * to their number. All models share one mesh, skinned in the constructor, and mHeads keeps the
 * bone of each that DrawNextPose turns. Drawing switches between model counts by activating part
 * of one population, so nothing is spawned between rounds.
 */
#include "Bench.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Shapes.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"
#include "support/device/Photographer.h"

namespace Engine {
namespace {

class Rendering : public DrawingTest {
protected:
    Rendering() {
        Screen::Resize(320, 180);
        Spawn(R"({"position": [20, 12, -40], "components": [{"type": "Camera"}, {"type": "Light"}]})");
        std::vector<BoneWeights> weights;
        // Blends the two bones along the body: a vertex with uv.y of 0.25 follows bone 0 by 0.75
        // and bone 1 by 0.25, so turning the head deforms the mesh.
        for (const Vertex& vertex : mBody->Vertices()) weights.push_back({{0, 1}, {1 - vertex.uv.y, vertex.uv.y}});
        mBody->SetSkin(weights, {Matrix(1), Matrix(1)});
    }

    void AddModels(size_t total) {
        while (mHeads.size() < total) {
            SceneObject& model = Spawn(R"({"children": [{"name": "head"}], "components": [
                {"type": "SkinnedMeshRenderer", "bones": [{"object": ""}, {"object": "head"}]}]})");
            // The size before adding is the new model's index, laid out 40 to a row: model 85
            // stands in column 5, row 2.
            const size_t column = mHeads.size() % 40, row = mHeads.size() / 40;
            model.transform().SetPosition({column, row, 0});
            model.GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(mBody);
            mHeads.emplace_back(model.transform().Find("head"));
        }
        mShown = mHeads.size();
    }

    // Reading the pixels waits for the driver.
    void DrawNextPose() {
        Step();
        // The angle follows the time that Step has just advanced, so the pose changes from frame
        // to frame. Hidden models are left out, or their posing would count for the smaller side
        // too.
        for (size_t i = 0; i < mShown; ++i) mHeads[i]->SetLocalEulerAngles({0, 0, 30 * std::sin(Time::ScaledTime())});
        Bench::Keep(Graphics::DrawScreen().ReadPixels());
    }

    // Drawing with the first `count` models shown, and the others inactive.
    Bench::Side Drawing(size_t count) {
        const auto show = [this, count] {
            for (size_t i = 0; i < mHeads.size(); ++i) mHeads[i]->Parent()->sceneObject().SetActive(i < count);
            mShown = count;
            // Takes the frame that follows the switch off the clock.
            Step();
        };
        return {[this] { DrawNextPose(); }, show};
    }

    // SetSkin changes the mesh, so the fixture skins a copy. The initialiser runs before the
    // constructor's body, which already needs it.
    Ref<Mesh> mBody = ShapeMesh(Shape::Capsule)->Copy();
    std::vector<Handle<Transform>> mHeads;
    size_t mShown = 0;
};

TEST_F(Rendering, AStillSceneAllocatesNothing) {
    AddModels(20);
    Spawn(
        R"({"components": [{"type": "MeshRenderer", "shape": "Cube"}, {"type": "LineRenderer"}, {"type": "TextMesh", "text": "still"}]})");
    const auto frames = [] {
        for (int i = 0; i < 10; ++i) {
            Step();
            Graphics::DrawScreen();
        }
    };
    // One uncounted pass, so that what is set up on first drawing isn't counted.
    frames();
    Shoot();
    const std::function<void()> work = frames;
    Bench::Report("allocations in 10 drawn frames of a still scene", static_cast<double>(Bench::Allocations(work)),
                  Bench::AtMost(0));
}

TEST_F(Rendering, SkinnedModelsCostInProportionToTheirNumber) {
    AddModels(1000);
    // Ten times the models should take about ten times as long; 12 leaves a margin for noise.
    Bench::Report("skinning and drawing 1,000 moving models / 100",
                  Bench::Seconds(Drawing(1000), Drawing(100), 15).Ratio(), Bench::AtMost(12));
}

}  // namespace
}  // namespace Engine
