#pragma once

#include "orvik/world/clips/TimelineClips.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// Plays one of its plots at a time. Scripts hear "E_PLOT_CLIP_EVENT" with each event's type and parameter. An event
// and the finish callback may stop the plot or start the next; a plot that is stopped or replaced sends nothing more.
class PlotController : public ScriptComponent {
public:
    static void Describe(Fields<PlotController>& fields);

    // Replaces the running plot, whose callback is dropped. For an unknown name it warns and calls back at once.
    void Play(const std::string& plotName, DelegateMethod callback);
    void Stop(bool needCallback);

    bool CheckClipExist(const std::string& plotName) const { return FindClip(mListPlotClips, plotName) != nullptr; }
    // Zero, and empty, for an unknown name.
    float GetClipLength(const std::string& plotName) const;
    std::string GetClipParam(const std::string& plotName) const;
    const std::vector<Ref<PlotClip>>& ListPlotClips() const { return mListPlotClips; }

private:
    void Update() override;
    static void ExcuteActionClipEvent(IClip& clip, const std::string& type, const std::string& param);

    std::vector<Ref<PlotClip>> mListPlotClips;
    Ref<PlotClip> mCurrent;
    DelegateMethod mCallback;
    const DelegateClipEventExcute mEventReceiver = &ExcuteActionClipEvent;
};

}  // namespace Orvik
