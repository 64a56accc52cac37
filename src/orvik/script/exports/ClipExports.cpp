/*
 * Gives scripts the PerformController and PlotController components, both based on ScriptComponent
 * and placed in the orvik module.
 */
#include "orvik/script/LuaBinder.h"
#include "orvik/world/avatar/AvatarController.h"
#include "orvik/world/clips/PerformController.h"
#include "orvik/world/clips/PlotController.h"

namespace Orvik {
namespace {

// Uses 0 when paramID is empty, so the name "wave" and an avatar alone end in self.Play("wave",
// avatar, 0). The avatar pointer is passed on unchanged, null included.
void Perform(PerformController& self, const std::string& name, AvatarController* avatar, std::optional<int> paramID) {
    self.Play(name, avatar, paramID.value_or(0));
}

const Exports kClips([](const ScriptModules& modules) {
    modules.orvik.Class<PerformController, ScriptComponent>("PerformController")
        .Method<&Perform>("Play")
        .Method<&PerformController::Stop>("Stop")
        .Method<&PerformController::GetPerformLength>("GetPerformLength")
        .Method<&PerformController::GetPerformExtendParam>("GetPerformExtendParam")
        .Method<&PerformController::GetPerformEfxSub>("GetPerformEfxSub")
        .Property<&PerformController::ListPerformClips>("ListPerformClips");

    // Play is bound directly here, with no wrapper to fill in arguments. ListPlotClips, like
    // ListPerformClips, has a getter and no setter.
    modules.orvik.Class<PlotController, ScriptComponent>("PlotController")
        .Method<&PlotController::Play>("Play")
        .Method<&PlotController::Stop>("Stop")
        .Method<&PlotController::CheckClipExist>("CheckClipExist")
        .Method<&PlotController::GetClipLength>("GetClipLength")
        .Method<&PlotController::GetClipParam>("GetClipParam")
        .Property<&PlotController::ListPlotClips>("ListPlotClips");
});

}  // namespace
}  // namespace Orvik
