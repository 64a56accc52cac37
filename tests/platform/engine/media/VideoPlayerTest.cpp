/*
 * Plays small generated clips through a VideoPlayer and checks picture, sound and events as frames
 * go by. The fixture's listeners write prepared, end and error events into mEvents, so one list
 * shows both what was reported and in which order. Clips are encoded from a TestVideo description,
 * which can ask for a broken frame or no sound, while the last test damages the encoded bytes
 * themselves.
 */
#include "platform/engine/media/VideoPlayer.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Sounds.h"
#include "support/engine/Videos.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::TestVideo;

class Video : public EngineTest {
protected:
    Video() {
        mPlayer->onPrepared.AddListener([this] { mEvents.emplace_back("prepared"); });
        mPlayer->onEnd.AddListener([this] { mEvents.emplace_back("end"); });
        mPlayer->onError.AddListener([this](const std::string& message) { mEvents.push_back(message); });
    }

    void Load(const TestVideo& video) { mPlayer->SetClip(New<VideoClip>(video.Encode())); }
    Vector3 TopColor() const {
        const Color color = mPlayer->GetTexture().GetPixel(30, 35);
        return {color.r, color.g, color.b};
    }

    Handle<VideoPlayer> mPlayer =
        Spawn(R"({"components": [{"type": "AudioSource"}, {"type": "VideoPlayer", "audioSource": {"object": ""}}]})")
            .GetComponent<VideoPlayer>();
    std::vector<std::string> mEvents;
};

TEST_F(Video, IsPreparedPlaysWithItsSoundInRealTimeAndEndsOnce) {
    Testing::Recorder recorder;
    // At time scale 0 scaled time stands still, so playback that goes on must be following real
    // time.
    Time::SetTimeScale(0);
    Load({});
    mPlayer->Prepare();
    EXPECT_FALSE(mPlayer->IsPrepared());
    Step(30);
    EXPECT_EQ(mPlayer->GetTexture().Size(), Vector2(60, 40));
    EXPECT_THAT(TopColor(), IsNear(Vector3(1, 0, 0), 0.05f));

    mPlayer->Play();
    Step(14);
    Application::SetPaused(true);
    Step(30);
    Application::SetPaused(false);
    // One frame of 60 seconds, right after a pause of 30 frames: neither may push the clip past
    // its red part, and the blue one must still come two ordinary frames later.
    Step(1, 60);
    EXPECT_THAT(TopColor(), IsNear(Vector3(1, 0, 0), 0.05f));
    Step(2);
    EXPECT_THAT(TopColor(), IsNear(Vector3(0, 0, 1), 0.05f));
    EXPECT_NEAR(std::ranges::max(recorder.samples), 0.5, 0.08);
    EXPECT_TRUE(mPlayer->IsPlaying());

    Step(30);
    EXPECT_THAT(mEvents, ElementsAre("prepared", "end"));
    EXPECT_FALSE(mPlayer->IsPlaying());
}

TEST_F(Video, ReportsWhatItCannotPlayAndMayBeDestroyedByAListener) {
    mPlayer->Play();
    Step();
    Load({.brokenFrame = 3});
    mPlayer->Play();
    Step(12);
    EXPECT_FALSE(mPlayer->audioSource->IsPlaying());

    Load({.frames = 1, .hasSound = false});
    // Destroys the player while it is raising onEnd. mPlayer must not be used after that, but
    // mEvents belongs to the fixture and stays readable.
    mPlayer->onEnd.AddListener([this] { mPlayer->sceneObject().Destroy(); });
    mPlayer->Play();
    Step(6);
    EXPECT_THAT(mEvents,
                ElementsAre("there is no clip to play", "prepared", "frame 3 cannot be decoded", "prepared", "end"));
}

TEST_F(Video, ThatIsCutOrGarbledAnywhereIsRefused) {
    const Bytes whole = TestVideo{.frames = 2}.Encode();
    // Flips one bit at every 53rd byte, then cuts the clip off at the same place; place 0 gives an
    // empty clip.
    for (size_t place = 0; place < whole.size(); place += 53) {
        Bytes garbled = whole;
        garbled[place] ^= 0x10;
        EXPECT_THROW(VideoClip{garbled}, FormatError) << place;
        EXPECT_THROW(VideoClip(Bytes(whole.begin(), whole.begin() + place)), FormatError) << place;
    }
}

}  // namespace
}  // namespace Engine
