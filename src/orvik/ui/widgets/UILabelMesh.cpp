// A label's mesh: the generator's glyphs, squares for the sprites, the links' boxes and underlines, and the outline.

#include "orvik/ui/widgets/UILabel.h"

namespace Orvik {
namespace {

constexpr size_t kQuad = 6;
constexpr size_t kTopLeft = 0, kTopRight = 1, kBottomRight = 3;
constexpr std::array<bool, kQuad> kIsTop{true, true, false, false, false, true};

// Underlines are drawn with the middle of this character, a filled square.
constexpr char32_t D_CHAR_BLOCK = 0x25A0;
constexpr int kBlockSize = 16;

// Meshes are built one at a time.
auto& stream = *new std::vector<Vertex>;
// Of the text just laid, where its links are taken: the lines that each character stands in.
auto& carets = *new std::vector<UI::TextGenerator::CaretPlace>;

void MakeSquare(std::span<Vertex, kQuad> quad, bool centred) {
    const Vector3 topLeft = quad[kTopLeft].position;
    const float side = quad[kTopRight].position.x - topLeft.x, foot = quad[kBottomRight].position.y;
    const float bottom = centred ? (topLeft.y + foot - side) / 2 : foot;
    for (size_t i = 0; i < kQuad; ++i) quad[i].position.y = kIsTop[i] ? bottom + side : bottom;
}

}  // namespace

void UILabel::OnPopulateMesh(UI::MeshBuilder& mesh) {
    OnPopulateTextMesh(mesh);
    const bool hasLinks = SupportRichText() && !mListURLVertexInfo.empty();
    if (!mUILabelSprite && !hasLinks && !UseOutLine) return;

    mesh.GetStream(stream);
    mesh.Clear();
    const size_t sourceCount = stream.size();
    if (mUILabelSprite) populateLSpriteMesh(stream);
    if (hasLinks) populateUrlMesh(stream);
    if (UseOutLine) populateOutLineMesh(std::span(stream).first(sourceCount), mesh);
    mesh.AddStream(stream);
}

void UILabel::OnPopulateTextMesh(UI::MeshBuilder& toFill) {
    const UI::TextGenerator& laid = Lay(SupportRichText() ? populateCustomRichText() : GetText(), Settings());
    laid.AddQuads(toFill);
    carets.clear();
    if (SupportRichText() && !mListURLVertexInfo.empty() && RaycastTarget()) carets = laid.CaretPlaces();
    // A colour tag's own alpha does not count.
    const uint8_t alpha = Color32(GetColor()).a;
    for (Vertex& vertex : toFill.Vertices()) vertex.color.a = alpha;
}

void UILabel::populateLSpriteMesh(Stream& uivertexs) {
    UILabelSprite& sprites = *mUILabelSprite;
    sprites.ClearUISpriteVertexData();
    sprites.SetSpeed(SpeedPerFrame);
    sprites.SetFrameAnimation(UseSpriteAnima);
    sprites.SetAlpha(GetColor().a);
    // The child draws in the label's own space.
    sprites.rectTransform().SetPivot(rectTransform().Pivot());
    for (const auto& [spriteName, idx] :
         LabelMarkup::FindSprites(UseLabelSprite && SupportRichText() ? getRawCustomRichText() : "")) {
        const size_t first = kQuad * idx;
        if (first + kQuad >= uivertexs.size()) break;
        const auto placeholder = std::span(uivertexs).subspan(first).first<kQuad>();
        MakeSquare(placeholder, LabelSpriteCenter);
        sprites.PopulateSpriteUIVertex(placeholder, LabelSpriteOffset, spriteName);
    }
    sprites.MarkChange();
}

void UILabel::populateUrlMesh(Stream& uivertexs) {
    const auto chars = static_cast<int>(uivertexs.size() / kQuad);
    for (URLVertexInfo& link : mListURLVertexInfo) {
        if (link.idx + link.length > chars) return;
        if (RaycastTarget()) link.box = HitAreas(link, uivertexs);
        if (UseUrlUnderLine && link.length > 0) AddUnderLines(link, uivertexs);
    }
}

// A finger covers several glyphs, so a link takes a tap anywhere from its first glyph to its last on each of its
// lines, over the line's whole height: on the blanks between its words, beside a narrow letter, above and below.
std::vector<Rect> UILabel::HitAreas(const URLVertexInfo& link, const Stream& uivertexs) {
    std::vector<Rect> areas;
    const size_t end = std::min<size_t>(link.idx + link.length, carets.size());
    for (size_t at = link.idx, lineStart = at; at < end; ++at) {
        const Vertex* quad = &uivertexs[kQuad * at];
        const UI::TextGenerator::CaretPlace& line = carets[at];
        if (at == lineStart || line.top != carets[lineStart].top) {
            lineStart = at;
            areas.push_back(
                Rect::Between({quad[kTopLeft].position.x, line.bottom}, {quad[kTopLeft].position.x, line.top}));
        }
        Rect& area = areas.back();
        area.width = std::max(area.width, quad[kBottomRight].position.x - area.x);
    }
    return areas;
}

void UILabel::AddUnderLines(const URLVertexInfo& link, Stream& uivertexs) const {
    const size_t first = kQuad * link.idx;
    const Color32 color = uivertexs[first].color;
    Vector3 start = uivertexs[first + kTopLeft].position, end = uivertexs[first + kBottomRight].position;
    for (size_t at = first; at < first + kQuad * link.length; at += kQuad) {
        const Vector3 bottomRight = uivertexs[at + kBottomRight].position;
        if (std::abs(end.y - bottomRight.y) >= ZOOM_UNDER_LINE) {
            addUnderLineToVertex(start, end, uivertexs, color);
            start = uivertexs[at + kTopLeft].position;
        }
        end = bottomRight;
    }
    addUnderLineToVertex(start, end, uivertexs, color);
}

void UILabel::addUnderLineToVertex(Vector3 pmin, Vector3 pmax, Stream& uivertexs, Color32 vcolor) const {
    const Vector2 uv = GetFont().GetGlyph(D_CHAR_BLOCK, kBlockSize).uv.Center();
    const float left = pmin.x, right = pmax.x, top = pmax.y - UnderLineOffY, bottom = top - UnderLineSize;
    for (const Vector2& corner :
         {Vector2(left, top), {right, top}, {right, bottom}, {right, bottom}, {left, bottom}, {left, top}}) {
        uivertexs.push_back({{corner, 0}, uv, vcolor});
    }
}

void UILabel::populateOutLineMesh(std::span<const Vertex> glyphs, UI::MeshBuilder& toFill) const {
    const Vector2 shift(OutLineOffset.z, OutLineOffset.w), across(OutLineOffset.x, 0), along(0, OutLineOffset.y);
    std::array<Vertex, kQuad> copy;
    for (size_t first = 0; first < glyphs.size(); first += kQuad) {
        for (const Vector2& offset : {shift + across, shift - across, shift + along, shift - along}) {
            for (size_t i = 0; i < kQuad; ++i) copy[i] = fillOutLineVertex(glyphs[first + i], offset);
            toFill.AddStream(copy);
        }
    }
}

Vertex UILabel::fillOutLineVertex(Vertex value, Vector2 offset) const {
    value.position += Vector3(offset, 0);
    value.color = OutLineColor.WithAlpha(OutLineColor.a * (UseGraphicAlpha ? value.color.ToColor().a : 1));
    return value;
}

}  // namespace Orvik
