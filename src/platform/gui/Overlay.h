#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Gui {

// Draws the GUI library's latest finished frame over the screen.
class Overlay : Engine::DrawSource {
public:
    // Gives the library its font: Latin and the common Chinese characters.
    void Attach();

    void Show() { StartDrawing(Target::Overlay); }
    void Hide() { StopDrawing(); }

private:
    void AddDraws(Engine::DrawList& list) override;

    Engine::Ref<Engine::Texture2D> mGlyphs;
    Engine::Ref<Engine::Mesh> mMesh = Engine::New<Engine::Mesh>();
    std::vector<Engine::Vertex> mVertices;
    std::vector<uint32_t> mIndices;
};

}  // namespace Gui
