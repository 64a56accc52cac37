#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/engine/graphics/DrawList.h"
#include "support/device/Photographer.h"

namespace Engine::UI {

// The objects "UI Camera" and "UI Root" as a game has them: 720 units high, in the plane z = 0 about (0, 100), on a
// black screen. Any fixture can have one as a member, and a Photographer for pictures.
class CanvasStage {
public:
    CanvasStage();

    Canvas& RootCanvas() const { return *mCanvas; }
    RectTransform& Root() const { return mCanvas->rectTransform(); }
    Camera& UICamera() const { return *mCanvas->worldCamera; }

    // The pixel at a point of a component's own space, by default its pivot. For taps.
    Vector2 ScreenPointOf(const Component& component, Vector2 local = {}) const;
    // Sorts what the UI camera would draw now, as a frame does before it reaches the graphics device. Returns the
    // number of draw calls.
    size_t CollectDrawCalls();

private:
    Handle<Canvas> mCanvas;
    DrawList mDrawList;
};

class CanvasTest : public DrawingTest, public CanvasStage {
protected:
    // Spawns the described object under the root, and steps one frame.
    SceneObject& Show(std::string_view json);
    // The first such component on or below it.
    template <class T>
    T& Show(std::string_view json) {
        return Require(Show(json).GetComponentInChildren<T>());
    }

    // By its path from the root.
    template <class T>
    T& Find(std::string_view path) const {
        return Require(Require(Root().Find(path)).GetComponent<T>());
    }

    using EngineTest::Tap;
    void Tap(const Component& component) const { Tap(ScreenPointOf(component)); }
};

}  // namespace Engine::UI
