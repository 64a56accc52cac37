/*
 * Bakes the font into one texture, and turns a finished frame of the GUI library into draws for
 * the engine. The library's lists are joined into one mesh, of which each draw takes a range of
 * indices with its own clip rectangle. The library counts y from the top and the engine from the
 * bottom, so positions and clips are both flipped.
 */
#include "platform/gui/Overlay.h"

#include <imgui.h>

#include <bit>

#include "platform/engine/graphics/Font.h"
#include "platform/runtime/Files.h"

namespace Gui {
namespace {

using namespace Engine;

constexpr float kFontSize = 15;

// Its first row, which the library takes for the top one, has v = 0 for the engine too.
Picture PictureOf(ImFontAtlas& atlas) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height);
    for (Color32& pixel : picture.Pixels()) pixel = {255, 255, 255, *coverage++};
    return picture;
}

}  // namespace

void Overlay::Attach() {
    ImGuiIO& io = ImGui::GetIO();
    // Lets one list hold more vertices than 16-bit indices reach; AddDraws adds each command's
    // offset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    Bytes file = Files::ReadAll(Font::kDefaultPath);
    ImFontConfig config;
    // The bytes stay the property of file. The atlas reads them when PictureOf has it built, so
    // they are dropped only after that, and before file goes.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    config.RasterizerMultiply = 1.3f;
    io.Fonts->AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), kFontSize, &config,
                                   io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    mGlyphs = New<Texture2D>(PictureOf(*io.Fonts));
    io.Fonts->ClearInputData();
    io.Fonts->ClearTexData();
}

void Overlay::AddDraws(DrawList& list) {
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame) return;
    const auto fromBelow = [&](float x, float y) { return Vector2(x, frame->DisplaySize.y - y); };

    std::vector<Draw> draws;
    mVertices.clear();
    mIndices.clear();
    for (const ImDrawList* part : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& command : part->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // One texture serves all, as the atlas also holds the white pixel that plain shapes
            // are filled with.
            draws.push_back({.mesh = mMesh,
                             .range = {static_cast<uint32_t>(mIndices.size()), command.ElemCount},
                             .material = &Material::Default(ShaderName::kUI),
                             .texture = mGlyphs,
                             .scissor = Rect::Between(fromBelow(clip.x, clip.w), fromBelow(clip.z, clip.y)),
                             .sortingOrder = std::numeric_limits<int>::max()});
            // The list's own vertices are added only after this loop, so mVertices.size() is still
            // where they will start: behind 100 vertices, index 5 with no offset becomes 105.
            for (const ImDrawIdx index : std::span(part->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
                mIndices.push_back(static_cast<uint32_t>(mVertices.size()) + command.VtxOffset + index);
        }
        for (const auto& [position, uv, color] : part->VtxBuffer)
            mVertices.push_back({{fromBelow(position.x, position.y), 0}, {uv.x, uv.y}, std::bit_cast<Color32>(color)});
    }
    mMesh->Set(mVertices, mIndices);
    for (const Draw& draw : draws) list.Add(draw);
}

}  // namespace Gui
