#include "orvik/world/clips/PlotController.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<PlotController> kPlotController;

void PlotController::Describe(Fields<PlotController>& fields) {
    fields.Base<ScriptComponent>()("mListPlotClips", &PlotController::mListPlotClips);
}

void PlotController::Play(const std::string& plotName, DelegateMethod callback) {
    mCallback = std::move(callback);
    // The plot that this one replaces sends nothing more, even in a step under way. Played again, a plot then restarts.
    if (mCurrent) mCurrent->Stop();
    mCurrent = FindClip(mListPlotClips, plotName);
    if (mCurrent) return mCurrent->Reset();
    Debugger::Warn(fmt::format("PlotClip[{}] Not Exist,Play Failed", plotName));
    Stop(true);
}

void PlotController::Stop(bool needCallback) {
    if (mCurrent) std::exchange(mCurrent, nullptr)->Stop();
    const DelegateMethod callback = std::exchange(mCallback, {});
    if (needCallback) callback.CallIfSet();
}

float PlotController::GetClipLength(const std::string& plotName) const {
    const PlotClip* plot = FindClip(mListPlotClips, plotName);
    return plot ? plot->length : 0;
}

std::string PlotController::GetClipParam(const std::string& plotName) const {
    const PlotClip* plot = FindClip(mListPlotClips, plotName);
    return plot ? plot->extendParam : "";
}

void PlotController::Update() {
    if (!mCurrent) return;
    mCurrent->Update(mEventReceiver);
    // An event may have stopped the plot or started another.
    if (mCurrent && mCurrent->IsOver()) Stop(true);
}

void PlotController::ExcuteActionClipEvent(IClip& /*clip*/, const std::string& type, const std::string& param) {
    SendClipEvent("E_PLOT_CLIP_EVENT", {type, param});
}

}  // namespace Orvik
