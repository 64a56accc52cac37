/*
 * Moves clips on by game time and clears what a single play has put into a PerformClip.
 */
#include "orvik/world/clips/TimelineClips.h"

#include "orvik/core/GameTimeMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

void TimelineClip::Describe(Fields<TimelineClip>& fields) {
    fields.Base<Clip>()("noteName", &TimelineClip::noteName);
}

void TimelineClip::Update(const DelegateClipEventExcute& receiver) {
    Step(GameTimeMgr::DeltaTime(), length, receiver);
}

// FreshCopy runs this on the new clone, so no values of an earlier play carry over.
void PerformClip::Reset() {
    TimelineClip::Reset();
    paramID = 0;
    paramObject = nullptr;
}

void PerformClip::Dispose() {
    TimelineClip::Dispose();
    paramObject = nullptr;
}

}  // namespace Orvik
