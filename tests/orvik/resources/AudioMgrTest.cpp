#include "orvik/core/GameTimeMgr.h"
#include "platform/engine/scene/Scene.h"
#include "support/engine/Sounds.h"
#include "support/resources/ResourcesTest.h"

namespace Orvik {
namespace {

using testing::HasSubstr;

class Audio : public ResourcesTest {
protected:
    // 1 is one sound at full volume. The mixer takes a frame to glide to a new one.
    float Loudness() {
        Step(2);
        return std::round(mHeard.Level() * 200) / 100;
    }

    AudioMgr& mAudio = AudioMgr::GetInstance();
    Testing::Recorder mHeard;
};

TEST_F(Audio, OnePieceOfMusicLoopsAtATimeAtItsTypesVolumeTimesTheMaster) {
    for (const char* name : {"wav_town", "wav_cave"}) AddSound(name, 0.2, R"("Type": "music", "PlayMode": "LOOP")");
    mAudio.SetTypeVolume("music", 0.5f);
    mAudio.Play("wav_town");
    StepSeconds(2);
    EXPECT_EQ(Loudness(), 0.5f);

    mAudio.SetVolume(0.4f);
    mAudio.Play("wav_cave");
    EXPECT_EQ(Loudness(), 0.2f);
    EXPECT_EQ(
        mAudio.ToString(),
        "AudioMgr  count:2 \n\t wav_town  | type:music  |  state:False\n\t wav_cave  | type:music  |  state:True\n");
    mAudio.SetVolume(2);
    EXPECT_EQ(Loudness(), 0.5f);
    mAudio.Stop("wav_cave");
    EXPECT_EQ(Loudness(), 0);

    mAudio.Play("wav_town");
    Scene::Find("Wav_Root")->transform().GetChild(0).sceneObject().SetName("");
    mAudio.Stop("");
    EXPECT_EQ(Loudness(), 0.5f);
}

TEST_F(Audio, OnlyAMultiCopySoundOverlapsItself) {
    AddSound("wav_single", 1);
    AddSound("wav_multi", 1, R"("IsMutil": true)");
    mAudio.SetVolume(0.25f);
    mAudio.BatchPlay("wav_single;;wav_multi");
    EXPECT_EQ(Loudness(), 0.5f);
    mAudio.BatchPlay("wav_single;wav_multi");
    mAudio.Stop("wav_multi");
    EXPECT_EQ(Loudness(), 0.75f);
}

TEST_F(Audio, AMasterFadeRunsInRealTimeAndASoundsOwnInGameTime) {
    AddSound("wav_wind", 1, R"("PlayMode": "LOOP")");
    mAudio.Play("wav_wind");
    GameTimeMgr::GetInstance().SetTimeScale(0);
    Step(2);
    mAudio.SetVolume(0.5f, 2);
    StepSeconds(1);
    EXPECT_NEAR(Loudness(), 0.74f, 0.02f);
    StepSeconds(1);
    mAudio.SetSPVolume("wav_wind", 0.2f, 1);
    StepSeconds(2);
    EXPECT_EQ(Loudness(), 0.5f);

    GameTimeMgr::GetInstance().SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_EQ(Loudness(), 0.1f);
}

TEST_F(Audio, WhatHasStoppedGoesToThePoolAndWhatWasDestroyedLeavesTheList) {
    AddSound("wav_wind", 1, R"("PlayMode": "LOOP")");
    mAudio.BatchPlay("wav_click;wav_wind");
    StepSeconds(31);
    EXPECT_THAT(Resources().GetResPoolInfo(), HasSubstr("wav_click (1)"));
    EXPECT_THAT(mAudio.ToString(), HasSubstr("count:1"));

    Scene::Find("Wav_Root")->Destroy();
    EXPECT_THAT(mAudio.ToString(), HasSubstr("count:0"));
    mAudio.SetVolume(0.5f);
    mAudio.BatchPlay("wav_click;wav_wind");
    EXPECT_EQ(Loudness(), 1);
}

TEST_F(Audio, AFaultyTemplateIsReportedAndSilent) {
    AddBundle("wav_mute", R"({"components": [{"type": "AudioController"}]})");
    AddBundle("wav_bare",
              R"({"components": [{"type": "AudioSource"}, {"type": "AudioController", "Audio": {"object": ""}}]})");
    mAudio.BatchPlay("wav_mute;wav_bare");
    EXPECT_EQ(Loudness(), 0);
    ExpectError("AudioController[wav_mute] counld not have AudioSource,the audio will not be played");
    ExpectError("AudioController[wav_bare] has no AudioClip,Play Failed");
}

}  // namespace
}  // namespace Orvik
