#include "support/canvas/CanvasTest.h"

#include "platform/canvas/events/GraphicRaycaster.h"

namespace Engine::UI {

CanvasStage::CanvasStage() {
    constexpr int kUILayer = 5;
    constexpr float kDistance = 10;

    auto& camera = SceneObject::Create("UI Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 100, -kDistance});
    camera.orthographic = true;
    camera.cullingMask = 1 << kUILayer;
    camera.backgroundColor = Color::Black();

    SceneObject& root = SceneObject::CreateRect("UI Root");
    root.SetLayer(kUILayer);
    root.AddComponent<CanvasScaler>();
    root.AddComponent<GraphicRaycaster>();
    mCanvas = root.AddComponent<Canvas>();
    mCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    mCanvas->worldCamera = camera;
    mCanvas->planeDistance = kDistance;
    mCanvas->FitToCamera();
}

Vector2 CanvasStage::ScreenPointOf(const Component& component, Vector2 local) const {
    return UICamera().WorldToScreenPoint(component.transform().TransformPoint({local, 0}));
}

size_t CanvasStage::CollectDrawCalls() {
    mDrawList.Begin(&UICamera());
    DrawSource::Collect(mDrawList);
    return mDrawList.Sorted().size();
}

SceneObject& CanvasTest::Show(std::string_view json) {
    SceneObject& object = Spawn(json, &Root());
    Step();
    return object;
}

}  // namespace Engine::UI
