/*
 * Keeps a list of the enabled players and advances them in the animation stage of a frame. The
 * first player to be enabled subscribes for all.
 */
#include "platform/engine/animation/ClipPlayer.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

auto& gEnabledPlayers = *new std::vector<ClipPlayer*>;

}  // namespace

void ClipPlayer::OnEnable() {
    static bool isSubscribed = false;
    if (!std::exchange(isSubscribed, true)) Frame::Subscribe(FrameStage::Animation, &ClipPlayer::AdvanceAll);
    mPlace = gEnabledPlayers.size();
    gEnabledPlayers.push_back(this);
}

void ClipPlayer::OnDisable() {
    // The last player takes the freed place, so its mPlace has to follow. For the last player
    // itself this changes nothing before the pop.
    gEnabledPlayers[mPlace] = gEnabledPlayers.back();
    gEnabledPlayers[mPlace]->mPlace = mPlace;
    gEnabledPlayers.pop_back();
}

void ClipPlayer::AdvanceAll() {
    // By index, since whoever listens to the log may change the list.
    for (size_t i = 0; i < gEnabledPlayers.size(); ++i)
        Log::Guard([i] { gEnabledPlayers[i]->Advance(Time::DeltaTime()); });
}

}  // namespace Engine
