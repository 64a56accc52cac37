#include "platform/engine/animation/ClipPlayer.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

auto& gEnabled = *new std::vector<ClipPlayer*>;

}  // namespace

void ClipPlayer::OnEnable() {
    static bool isSubscribed = false;
    if (!std::exchange(isSubscribed, true)) Frame::Subscribe(FrameStage::Animation, &ClipPlayer::AdvanceAll);
    mPlace = gEnabled.size();
    gEnabled.push_back(this);
}

void ClipPlayer::OnDisable() {
    gEnabled[mPlace] = gEnabled.back();
    gEnabled[mPlace]->mPlace = mPlace;
    gEnabled.pop_back();
}

void ClipPlayer::AdvanceAll() {
    // By index, since whoever listens to the log may change the list.
    for (size_t i = 0; i < gEnabled.size(); ++i) Log::Guard([i] { gEnabled[i]->Advance(Time::DeltaTime()); });
}

}  // namespace Engine
