/*
 * Paints strokes into the pixels of a texture and uploads them when a step is complete. Start
 * makes the paper and fills it with the background colour; from then on a change of the board's
 * size makes it anew. A press begins a stroke, and each update while the finger is down turns its
 * place into a point on the board and joins it to the point before with a row of circles. Painting
 * changes only the picture in memory, so nothing shows until Apply.
 */
#include "orvik/ui/widgets/UIDrawingBoard.h"

#include "orvik/core/DeviceInput.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// In pixels. A longer step, which takes a board scaled to almost nothing, is not filled without gaps.
constexpr float kLongestStep = 2 * Picture::kMaxSide;

// Goes by the paper's columns, so that no radius costs more than the paper has pixels.
void PaintCircle(Picture& paper, glm::dvec2 middle, double radius, Color32 ink) {
    const int lastColumn = paper.Width() - 1, lastRow = paper.Height() - 1;
    const auto held = [](double place, int last) { return Clamp(ToInt(place), 0, last); };
    // With the middle at column 50 and a radius of 10 this runs from 40 to 59. With the middle at
    // -30 both ends are held to column 0, so the circle paints that edge alone.
    for (int x = held(middle.x - radius, lastColumn); x <= held(middle.x + radius - 1, lastColumn); ++x) {
        // An edge stands for all the columns beyond it, of which the one nearest to the middle is the tallest.
        double offset = x - middle.x;
        if (x == 0) offset = std::min(offset, 0.0);
        if (x == lastColumn) offset = std::max(offset, 0.0);
        // Keeps the number under the root below from becoming negative.
        offset = Clamp(offset, -radius, radius - 1);

        // For a radius of 10, an offset of -6 gives a reach of 8, which is 16 rows, and an offset
        // of -10 gives 0.
        const double reach = std::trunc(std::sqrt(radius * radius - offset * offset));
        // Near the top or bottom edge both row limits may be held to the same row, so a column
        // without height would still paint a pixel there.
        if (reach <= 0) continue;
        for (int y = held(middle.y - reach, lastRow); y <= held(middle.y + reach - 1, lastRow); ++y)
            paper.At(x, y) = ink;
    }
}

}  // namespace

const RegisterComponents<UIDrawingBoard> kUIDrawingBoard;

void UIDrawingBoard::Describe(Fields<UIDrawingBoard>& fields) {
    using Self = UIDrawingBoard;
    fields.Base<Updatable>()("PenSize", &Self::PenSize)("MiniPenSize", &Self::MiniPenSize);
    fields("PenHard", &Self::PenHard)("PenPressure", &Self::PenPressure);
    fields("PenColor", &Self::PenColor)("BackGroundColor", &Self::BackGroundColor);
    fields("EventListener", &Self::EventListener)("Param", &Self::Param);
    fields("EventPenPressDown", &Self::EventPenPressDown)("EventPenPressUp", &Self::EventPenPressUp);
}

void UIDrawingBoard::Start() {
    Updatable::Start();
    InitPaper();
    Clear();
}

void UIDrawingBoard::OnDestroy() {
    Updatable::OnDestroy();
    // The member is emptied first, so that later calls to Clear, DrawCircle or Apply find no paper
    // and do nothing.
    if (const Ref<Texture2D> paper = std::exchange(mPaper, nullptr)) paper->Unload();
}

void UIDrawingBoard::SetVerticesDirty() {
    RawImage::SetVerticesDirty();
    if (mPaper && rectTransform().Size() != mSizePaper) InitPaper();
}

void UIDrawingBoard::InitPaper() {
    // Noted before the texture is set: should that mark the vertices dirty again, SetVerticesDirty
    // finds the sizes equal and does not come back here.
    mSizePaper = rectTransform().Size();
    const auto side = [](float units) { return Clamp(ToInt(units), 1, Picture::kMaxSide); };
    if (!mPaper) mPaper = New<Texture2D>(1, 1);
    mPaper->Resize(side(mSizePaper.x), side(mSizePaper.y));
    SetTexture(mPaper);
}

void UIDrawingBoard::Clear(Color col) {
    if (!mPaper) return;
    std::ranges::fill(mPaper->GetPicture().Pixels(), Color32(col));
    Apply();
}

void UIDrawingBoard::DrawCircle(int x, int y, float radius, Color col, bool apply) {
    if (!mPaper) return;
    // The sum is made in doubles, so coordinates near the limits of int cannot overflow. On paper
    // 200 wide, an x of -30 is column 70.
    const glm::dvec2 middle = glm::dvec2(x, y) + glm::dvec2(glm::ivec2(mPaper->Width(), mPaper->Height()) / 2);
    if (radius >= 1) PaintCircle(mPaper->GetPicture(), middle, ToInt(radius), col);
    if (apply) Apply();
}

void UIDrawingBoard::Apply() {
    if (mPaper) mPaper->Apply();
}

void UIDrawingBoard::OnPointerDown(UI::PointerEventData& /*event*/) {
    mBeginDraw = true;
    // Without this, the new stroke would be joined to the end of the last one.
    mLastPoint.reset();
    mSecondsHeld = 0;
    SendEvent(EventListener, EventPenPressDown, {Param, nullptr});
}

void UIDrawingBoard::OnPointerUp(UI::PointerEventData& /*event*/) {
    mBeginDraw = false;
    SendEvent(EventListener, EventPenPressUp, {Param, nullptr});
}

void UIDrawingBoard::Update() {
    // A board that was hidden in mid-stroke has missed the release.
    if (!DeviceInput::Press(0)) mBeginDraw = false;
    if (!mBeginDraw || !GetCanvas()) return;
    const float radius = updatePenPressure();
    const auto point =
        UI::ScreenToLocalPoint(rectTransform(), DeviceInput::PressPosition(0), GetCanvas()->EventCamera());
    if (!point) return;
    // The first step has no earlier point and takes its own, so it only records where the stroke
    // begins.
    const Vector2 last = std::exchange(mLastPoint, point).value_or(*point);
    if (last != *point) DrawStroke(last, *point, radius);
}

float UIDrawingBoard::updatePenPressure() {
    // Also keeps the division below away from zero.
    if (PenPressure <= 0) return PenSize;
    mSecondsHeld += Time::DeltaTime();
    // With sizes 1 and 10 and a PenPressure of 2, the radius after one second is 5.5.
    return Lerp(MiniPenSize, PenSize, mSecondsHeld / PenPressure);
}

// Circles half a radius apart, so that a fast stroke has no gaps.
void UIDrawingBoard::DrawStroke(Vector2 from, Vector2 to, float radius) {
    if (!mPaper || !(radius >= 1)) return;
    const float length = std::min(glm::distance(from, to), kLongestStep), spacing = radius / 2;
    // A step of 20 with a radius of 10 has a spacing of 5 and gets 20 / 5 + 1 = 5 circles, 4
    // apart. They start at the new point and stop short of the old one.
    const int circles = std::trunc(length) > spacing ? ToInt(length / spacing) + 1 : 1;
    for (int circle = 0; circle < circles; ++circle) {
        const Vector2 point = Lerp(to, from, static_cast<float>(circle) / static_cast<float>(circles));
        DrawCircle(ToInt(point.x), ToInt(point.y), radius, PenColor, false);
    }
    Apply();
}

}  // namespace Orvik
