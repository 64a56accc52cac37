/*
 * Keeps its own list of points and assigns the whole list to the renderer after each edit.
 */
#include "orvik/ui/widgets/UILineRender.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UILineRender> kUILineRender;

void UILineRender::Describe(Fields<UILineRender>& fields) {
    fields.Base<Updatable>()("lineRender", &UILineRender::lineRender);
}

void UILineRender::Start() {
    if (!lineRender) lineRender = GetComponent<LineRenderer>();
}

void UILineRender::AddPoint(float x, float y, float z) {
    // Without a renderer the point is not stored either, so it does not turn up once there is one.
    if (!lineRender) return;
    mListLinePoint.emplace_back(x, y, z);
    Redraw();
}

void UILineRender::SetPoint(int index, float x, float y, float z) {
    if (!HasPoint(index)) return;
    mListLinePoint[static_cast<size_t>(index)] = {x, y, z};
    Redraw();
}

void UILineRender::RemovePoint(float x, float y, float z) {
    // If no point matches, the search gives the end, whose index equals the count, and HasPoint
    // turns that down.
    RemovePoint(static_cast<int>(std::ranges::find(mListLinePoint, Vector3(x, y, z)) - mListLinePoint.begin()));
}

void UILineRender::RemovePoint(int index) {
    if (!HasPoint(index)) return;
    mListLinePoint.erase(mListLinePoint.begin() + index);
    Redraw();
}

void UILineRender::ClearPoint() {
    if (!lineRender) return;
    mListLinePoint.clear();
    Redraw();
}

void UILineRender::SetLineUVTiling(float x, float y) {
    // The scale belongs to the renderer's material and not to the points, so nothing is redrawn
    // here.
    if (Material* material = lineRender ? lineRender->GetMaterial() : nullptr) material->SetMainTextureScale({x, y});
}

}  // namespace Orvik
