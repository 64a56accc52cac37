/*
 * Keeps the meshes and tints of graphics up to date with little work. Changes only put a graphic
 * on a shared list, and RebuildMarked and AdvanceFades later work through the lists. A flag in
 * each graphic keeps it from being listed twice, and the lists hold handles, so one that was
 * destroyed in the meantime is skipped. Whatever alters the look also takes a new revision number.
 */
#include "platform/canvas/graphics/Graphic.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasUpdate.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

// Building one mesh may mark another. What is still marked after these rounds waits for the next frame.
constexpr int kRounds = 4;

auto& marked = *new std::vector<Handle<Graphic>>;
auto& fading = *new std::vector<Handle<Graphic>>;

}  // namespace

const RegisterComponents<Graphic, MaskableGraphic> kGraphic;

// The sorting groups hold plain pointers, and must not depend on a subclass passing OnDisable on.
Graphic::~Graphic() {
    SortingGroup::Invalidate();
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Base<UIBehaviour>();
    fields("color", &Graphic::mColor)("material", &Graphic::mMaterial)("raycastTarget", &Graphic::mRaycastTarget);
}

void Graphic::CrossFadeColor(Color color, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Colour and alpha share one fade, so this replaces a running CrossFadeAlpha. Without
    // useAlpha, the alpha stays where that fade had got to, for example at 0.4 on its way from 1
    // to 0.
    StartFade(mFade, useAlpha ? color : color.WithAlpha(mFade.Current().a), duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(mFade, mFade.Current().WithAlpha(Clamp01(alpha)), duration, ignoreTimeScale);
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(sceneObject());
}

void Graphic::SetVerticesDirty() {
    // The activity test must come first: an inactive graphic that set its flag without being
    // listed could never be marked again. OnEnable marks it later.
    if (IsActiveAndEnabled() && !std::exchange(mMarked, true)) marked.emplace_back(this);
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(transform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::AdvanceFades() {
    std::erase_if(fading, [](Graphic* graphic) {
        if (!graphic) return true;
        graphic->mFade.Advance();
        graphic->mStateTint.Advance();
        graphic->Revise();
        // Both fades share one entry in the list, which stays until the second is done.
        graphic->mFading = graphic->mFade.IsRunning() || graphic->mStateTint.IsRunning();
        return !graphic->mFading;
    });
}

void Graphic::RebuildMarked() {
    for (int round = 0; round < kRounds && !marked.empty(); ++round) {
        // Only the entries present now belong to this round. Building may append to the list and
        // move its memory, hence the index instead of an iterator.
        const size_t count = marked.size();
        for (size_t i = 0; i < count; ++i) {
            Graphic* graphic = marked[i];
            if (!graphic) continue;
            if (graphic->IsActiveAndEnabled()) Log::Guard([&] { graphic->UpdateGeometry(); });
            // Cleared after the build, even a failed one. A graphic that marks itself while it is
            // built is therefore not queued again, but one built later in the round can still mark
            // it.
            graphic->mMarked = false;
        }
        marked.erase(marked.begin(), marked.begin() + static_cast<ptrdiff_t>(count));
    }
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.AddRect(rectTransform().GetRect(), {0, 0, 1, 1}, mColor);
}

void Graphic::UpdateGeometry() {
    Revise();
    mGeometry.Clear();
    OnPopulateMesh(mGeometry);
}

const Material& Graphic::DefaultMaterial() const {
    static const Material& material = Material::Default(ShaderName::kUI);
    return material;
}

void Graphic::OnEnable() {
    CanvasUpdate::JoinFrames();
    SortingGroup::Invalidate();
    SetAllDirty();
}

void Graphic::OnDisable() {
    SortingGroup::Invalidate();
    // Not through SetLayoutDirty, which does nothing for a graphic that is not active.
    Layout::MarkForRebuild(transform());
}

void Graphic::OnTransformParentChanged() {
    SortingGroup::Invalidate();
    SetAllDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetAllDirty();
}

void Graphic::ResizeTo(Vector2 size) {
    RectTransform::Layout layout = rectTransform().GetLayout();
    // With both anchors at one point, sizeDelta alone gives the size.
    layout.anchorMax = layout.anchorMin;
    layout.sizeDelta = size;
    rectTransform().SetLayout(layout);
}

void Graphic::StartFade(ColorFade& fade, Color goal, float duration, bool ignoreTimeScale) {
    fade.Start(goal, IsActiveAndEnabled() ? duration : 0, ignoreTimeScale);
    // Needed here as well, because a fade that is over at once never reaches AdvanceFades.
    Revise();
    if (fade.IsRunning() && !std::exchange(mFading, true)) fading.emplace_back(this);
}

void Graphic::Revise() {
    static uint64_t latest = 0;
    mRevision = ++latest;
}

void MaskableGraphic::Describe(Fields<MaskableGraphic>& fields) {
    fields.Base<Graphic>()("maskable", &MaskableGraphic::mMaskable);
}

void MaskableGraphic::SetMaskable(bool maskable) {
    mMaskable = maskable;
    SortingGroup::Invalidate();
}

}  // namespace Engine::UI
