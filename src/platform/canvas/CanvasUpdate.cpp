#include "platform/canvas/CanvasUpdate.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/text/Text.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"

namespace Engine::UI {
namespace {

// One source for all canvases, so that those of one sorting order are drawn in the order of the tree.
class Canvases : public DrawSource {
public:
    Canvases() {
        StartDrawing();
        Frame::Subscribe(FrameStage::Events, &EventSystem::ProcessTouches);
        Frame::Subscribe(FrameStage::Layout, &Graphic::AdvanceFades);
        Frame::Subscribe(FrameStage::Layout, &CanvasUpdate::Flush);
    }

private:
    void AddDraws(DrawList& list) override {
        for (const SortingGroup& group : SortingGroup::All()) group.canvas->AddDraws(group, list);
    }
};

}  // namespace

void CanvasUpdate::Flush() {
    // By index, since a new size may have a component switch canvases on or off.
    for (size_t i = 0; i < Canvas::All().size(); ++i) {  // NOLINT(modernize-loop-convert)
        Log::Guard([&] { Canvas::All()[i]->FitToCamera(); });
    }
    Layout::RebuildMarked();
    Graphic::RebuildMarked();
    Text::RebuildStale();
}

void CanvasUpdate::JoinFrames() {
    [[maybe_unused]] static const auto& canvases = *new Canvases;
}

}  // namespace Engine::UI
