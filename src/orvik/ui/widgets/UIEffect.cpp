/*
 * Walks the object's tree to start or stop its particle systems, and fits them into the canvas
 * they lie under. Enabling joins the canvas before anything plays, and a change of parent joins
 * again, since the new canvas may have another sorting order.
 */
#include "orvik/ui/widgets/UIEffect.h"

#include "orvik/ui/GameUIMgr.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/graphics/ParticleSystem.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

template <class Visitor>
void ForEachSystem(const SceneObject& root, SceneObject::Search search, const Visitor& visit) {
    root.ForEachInTree(search, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = As<ParticleSystem>(component.get())) visit(*system);
        }
    });
}

}  // namespace

const RegisterComponents<UIEffect> kUIEffect;

void UIEffect::Describe(Fields<UIEffect>& fields) {
    fields.Base<Updatable>()("playOnAcitve", &UIEffect::playOnAcitve);
    fields.Call("Play", &UIEffect::Play).Call("Stop", &UIEffect::Stop);
}

void UIEffect::SetValue(const Value& value) {
    if (const bool* plays = value.If<bool>()) *plays ? Play() : Stop();
}

void UIEffect::Play() {
    ForEachSystem(sceneObject(), SceneObject::Search::ActiveOnly, [](ParticleSystem& system) { system.Play(false); });
}

void UIEffect::Stop() {
    ForEachSystem(sceneObject(), SceneObject::Search::ActiveOnly, [](ParticleSystem& system) { system.Stop(false); });
}

void UIEffect::OnEnable() {
    JoinCanvas();
    if (playOnAcitve) Play();
}

void UIEffect::JoinCanvas() {
    const UI::Canvas* canvas = UI::Canvas::Of(sceneObject());
    // Outside a canvas the systems keep their layer and order; the next change of parent tries
    // again.
    if (!canvas) return;
    // Inactive objects are included, so that a system switched on later is already in the right
    // layer.
    ForEachSystem(sceneObject(), SceneObject::Search::IncludeInactive, [canvas](ParticleSystem& system) {
        system.sceneObject().SetLayer(GameUIMgr::kUILayer);
        // One above the canvas, so 5 gives 6. The limit keeps the sum from overflowing.
        system.sortingOrder = std::min(canvas->SortingOrder(), INT32_MAX - 1) + 1;
    });
}

}  // namespace Orvik
