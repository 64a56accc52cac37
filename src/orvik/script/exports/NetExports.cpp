/*
 * Binds three network-side managers to the orvik script module, each under a fixed script name.
 * The lambda handed to kNet does the work: given the modules, it opens one Manager binding per
 * class and chains its methods onto it. The bindings are plain member pointers, so arguments reach
 * the C++ methods without defaults or checks added here.
 */
#include "orvik/net/CheckPointMgr.h"
#include "orvik/net/VendorSDKMgr.h"
#include "orvik/net/VoiceMgr.h"
#include "orvik/script/exports/Manager.h"

namespace Orvik {
namespace {

// Nothing refers to kNet by name; constructing it hands the lambda to Exports. The quoted strings
// are what scripts call, so changing one breaks the scripts that use it.
const Exports kNet([](const ScriptModules& modules) {
    Manager<CheckPointMgr>(modules.orvik, "CheckPointMgr")
        .Method<&CheckPointMgr::SendCreateDot>("SendCreateDot")
        .Method<&CheckPointMgr::Send>("Send");

    Manager<VendorSDKMgr>(modules.orvik, "VendorSDKMgr")
        .Method<&VendorSDKMgr::Call>("Call")
        .Method<&VendorSDKMgr::SendCheckPoint>("SendCheckPoint");

    Manager<VoiceMgr>(modules.orvik, "VoiceMgr")
        .Method<&VoiceMgr::Login>("Login")
        .Method<&VoiceMgr::Logout>("Logout")
        .Method<&VoiceMgr::JoinVoiceChannel>("JoinVoiceChannel")
        .Method<&VoiceMgr::LevelVoiceChannel>("LevelVoiceChannel")
        .Method<&VoiceMgr::JoinBroadcastChannel>("JoinBroadcastChannel")
        .Method<&VoiceMgr::LeaveBroadcastChannel>("LeaveBroadcastChannel")
        .Method<&VoiceMgr::SendVoiceToChannel>("SendVoiceToChannel")
        .Method<&VoiceMgr::SendVoiceToPlayer>("SendVoiceToPlayer")
        .Method<&VoiceMgr::StopSendVoice>("StopSendVoice")
        .Method<&VoiceMgr::CancelSendVoice>("CancelSendVoice")
        .Method<&VoiceMgr::PlayVoice>("PlayVoice")
        .Method<&VoiceMgr::SetVoiceVolume>("SetVoiceVolume")
        .Method<&VoiceMgr::ClearVoiceCache>("ClearVoiceCache")
        .Method<&VoiceMgr::CheckIsPlaying>("CheckIsPlaying")
        .Method<&VoiceMgr::CheckIsLogin>("CheckIsLogin")
        .Method<&VoiceMgr::CheckIsInit>("CheckIsInit");
});

}  // namespace
}  // namespace Orvik
