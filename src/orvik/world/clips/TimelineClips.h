#pragma once

#include <algorithm>

#include "orvik/world/clips/Clip.h"

namespace Orvik {

// A clip that is nothing but events in game time: what they mean is up to the scripts.
class TimelineClip : public Clip {
public:
    static void Describe(Fields<TimelineClip>& fields);

    void Update(const DelegateClipEventExcute& receiver);
    // No event follows, not even in the step that is under way.
    virtual void Dispose() { lstClipEvents.clear(); }

    // For the authors.
    std::string noteName;

protected:
    // The authored data, ready to be played.
    template <class T>
    static Ref<T> FreshCopy(const T& clip) {
        Ref<T> copy = Runtime::New<T>(clip);
        copy->Reset();
        return copy;
    }
};

class PlotClip : public TimelineClip {
public:
    Ref<IClip> New() const override { return Runtime::New<PlotClip>(); }
    Ref<IClip> Clone() const override { return FreshCopy(*this); }
};

class PerformClip : public TimelineClip {
public:
    Ref<IClip> New() const override { return Runtime::New<PerformClip>(); }
    Ref<IClip> Clone() const override { return FreshCopy(*this); }
    void Reset() override;
    void Dispose() override;

    // Of one play: they go to the scripts with each event.
    int paramID = 0;
    Handle<Object> paramObject;
};

// The first of that name, or null.
template <class T>
T* FindClip(const std::vector<Ref<T>>& clips, const std::string& name) {
    const auto found = std::ranges::find_if(clips, [&](const T* clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : found->Get();
}

}  // namespace Orvik
