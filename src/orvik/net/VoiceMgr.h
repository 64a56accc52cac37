#pragma once

#include <string>

#include "orvik/core/GameMain.h"

namespace Orvik {

// Voice chat as scripts know it. This client has none: scripts that use it run, and nothing happens.
class VoiceMgr : public Object, public IManager, public IRunable {
public:
    static VoiceMgr& GetInstance() {
        static auto& instance = *new VoiceMgr;
        return instance;
    }

    void Login(const std::string& /*playerID*/) {}
    void Logout() {}
    void JoinVoiceChannel(const std::string& /*channelID*/) {}
    void LevelVoiceChannel(const std::string& /*channelID*/) {}
    void JoinBroadcastChannel(const std::string& /*userID*/, const std::string& /*channelID*/) {}
    void LeaveBroadcastChannel() {}

    void SendVoiceToChannel(const std::string& /*channelID*/) {}
    void SendVoiceToPlayer(const std::string& /*playerID*/) {}
    void StopSendVoice() {}
    void CancelSendVoice() {}
    void PlayVoice(const std::string& /*request*/) {}
    void SetVoiceVolume(float /*volume*/) {}
    void ClearVoiceCache() {}

    bool CheckIsPlaying() const { return false; }
    bool CheckIsLogin() const { return false; }
    bool CheckIsInit() const { return false; }

    void OnStart() override { GameMain::LateRunables().Add(this); }
    void Run(float, float) override {}
};

}  // namespace Orvik
