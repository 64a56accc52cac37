/*
 * Plays generated sounds and checks what a recorder heard of the mix. Most waves hold one constant
 * level, so SecondsAt can tell from the samples how long a sound was heard and at what volume. The
 * sound card tests choose a driver by environment variable first, and have to do so before the
 * output is opened.
 */
#include "platform/engine/media/AudioSource.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/media/AudioOutput.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Sounds.h"

namespace Engine {
namespace {

using Testing::LevelWave;

class Sound : public EngineTest {
protected:
    // Leaves the source in the scene with its clip set but not playing, so a test can still set
    // volume and looping.
    static AudioSource& SourceOf(Bytes file) {
        auto& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = New<AudioClip>(std::move(file));
        return source;
    }
    static AudioSource& SourceOf(const std::string& file) { return SourceOf(Text::ToBytes(file)); }

    // Two seconds of 440 Hz, mono, at half the mixer's rate.
    Bytes OggTone() {
        SF_INFO info{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((mFolder / "tone.ogg").c_str(), SFM_WRITE, &info);
        for (int i = 0; i < 2 * info.samplerate; ++i) {
            const float sample = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / 22050);
            sf_write_float(file, &sample, 1);
        }
        // Closing writes out the end of the file, so it has to come before the reading.
        sf_close(file);
        return Files::ReadAll(mFolder / "tone.ogg");
    }

    // Adds up the time near a level wherever it occurs in the recording, so two sounds at the same
    // level count together.
    double SecondsAt(float level) const {
        const auto isNear = [level](float sample) { return std::abs(sample - level) < 0.01f; };
        return static_cast<double>(std::ranges::count_if(mHeard.samples, isNear)) / AudioOutput::kSampleRate;
    }

    Testing::Recorder mHeard;
};

TEST_F(Sound, SoundsAreMixedAtTheirVolumesForTheirLengths) {
    AudioSource &lasting = SourceOf(LevelWave(2.5, 0.5f)), &brief = SourceOf(LevelWave(0.5, 0.4f));
    brief.SetVolume(0.5f);
    lasting.Play();
    brief.Play();

    StepSeconds(1);
    EXPECT_TRUE(lasting.IsPlaying());
    EXPECT_FALSE(brief.IsPlaying());
    Step(1, 2);
    EXPECT_FALSE(lasting.IsPlaying());
    // Both sound for 0.5 seconds, at 0.5 + 0.4 * 0.5 = 0.7. The other 2 of the 2.5 seconds are the
    // lasting one alone.
    EXPECT_NEAR(SecondsAt(0.7f), 0.5, 0.005);
    EXPECT_NEAR(SecondsAt(0.5f), 2, 0.005);
}

TEST_F(Sound, ALoopHasNoGapsAndWaitsWhileTheApplicationIsPaused) {
    AudioSource& source = SourceOf(LevelWave(0.07));
    source.Play();
    // Looping is switched on after Play and must still take hold. Three seconds take over 40
    // repeats, so even a gap of a fifth of a millisecond at each would exceed the tolerance.
    source.SetLoop(true);
    StepSeconds(3);
    EXPECT_NEAR(SecondsAt(0.5f), 3, 0.005);

    Application::SetPaused(true);
    StepSeconds(1);
    EXPECT_EQ(mHeard.Level(), 0);
    Application::SetPaused(false);
    Step();
    EXPECT_NEAR(mHeard.Level(), 0.5f, 0.01f);

    source.sceneObject().Destroy();
    Step();
    EXPECT_EQ(mHeard.Level(), 0);
}

TEST_F(Sound, AStereoFileThatEndsInHalfAFrameKeepsItsChannelsApart) {
    AudioSource& once = SourceOf(Testing::UnevenWave(0.3, 0.5f, -0.5f));
    once.Play();
    StepSeconds(1);
    EXPECT_NEAR(SecondsAt(0.5f), 0.3, 0.005);

    AudioSource& looped = SourceOf(Testing::UnevenWave(0.07, 0.5f, -0.5f));
    looped.SetLoop(true);
    looped.Play();
    StepSeconds(1);
    // The 0.3 seconds of the first sound are still in the recording. If the half frame were played
    // at each repeat, left and right would change places and 0.5 would turn into -0.5.
    EXPECT_NEAR(SecondsAt(0.5f), 1.3, 0.005);
}

TEST_F(Sound, ADamagedOpusFileLoopsWithoutHanging) {
    // Its last page is out of sequence, and its packets are cut and garbled.
    std::string file = Testing::EncodedTone(SF_FORMAT_OGG | SF_FORMAT_OPUS, 2, 8000, 800);
    // The edits below go by offset and need exactly this encoding. Each insertion shifts what
    // follows, so their order matters too.
    ASSERT_EQ(file.size(), 1465);
    file[891] = '\x2B', file[903] = '\x32';
    file.insert(949, 1, '\x2A');
    file[1048] = '\x6F';
    file.insert(1177, 1, '\x3B');
    file.insert(1229, 1, '\x87');
    // The checksums are made anew after the damage; otherwise a reader would drop the pages for a
    // wrong checksum and never get to the bad packets.
    AudioSource& source = SourceOf(Testing::WithOggChecksums(file));
    source.SetLoop(true);
    source.Play();
    StepSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, AnOggFileKeepsItsPitchAndLength) {
    AudioSource& source = SourceOf(OggTone());
    EXPECT_FLOAT_EQ(source.clip->Length(), 2);
    source.Play();
    StepSeconds(3);

    // Each wave rises through 0.1 once, so two seconds at 440 Hz give 880. A wrong rate would
    // change the pitch or the length.
    int waves = 0;
    for (size_t i = 1; i < mHeard.samples.size(); ++i)
        waves += mHeard.samples[i - 1] < 0.1f && mHeard.samples[i] >= 0.1f;
    EXPECT_NEAR(waves, 880, 3);
}

TEST_F(Sound, FinishedSoundsGiveTheirChannelsBack) {
    // Channels that stayed taken would run out, and a later sound would be silent; i tells at
    // which one.
    for (int i = 0; i < 300; ++i) {
        SourceOf(LevelWave(0.05)).Play();
        Step();
        ASSERT_GT(mHeard.Level(), 0.4f) << i;
    }
}

TEST_F(Sound, ASoundCardPlaysByItsOwnClock) {
    // OpenAL Soft's null driver keeps time like a card but makes no sound. With a device in use,
    // nothing reaches the recorder.
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioOutput::UseSoundCard();
    AudioSource& source = SourceOf(LevelWave(0.1));
    source.Play();
    StepUntil([&] { return !source.IsPlaying(); }, 0);
    Step();
    EXPECT_THAT(mHeard.samples, testing::IsEmpty());
}

TEST_F(Sound, WithoutASoundCardSoundsStillEndOnTime) {
    // No driver has this name, so no device opens and the sound goes to the recorder as before.
    setenv("ALSOFT_DRIVERS", "none", 1);
    AudioOutput::UseSoundCard();
    SourceOf(LevelWave(0.5)).Play();
    StepSeconds(1);
    EXPECT_NEAR(SecondsAt(0.5f), 0.5, 0.005);
}

TEST_F(Sound, ACutOrGarbledFileIsRefused) {
    const Bytes wave = Text::ToBytes(LevelWave(0.1)), ogg = OggTone();
    Bytes garbledOgg = ogg, garbledWave = wave;
    // One flipped bit makes the checksum of its Ogg page wrong. The wave instead loses bytes 8 to
    // 27, which belong to its header.
    garbledOgg[ogg.size() * 3 / 4] ^= 1;
    std::fill_n(garbledWave.begin() + 8, 20, 0xFF);
    for (const Bytes& file : {Bytes(), Bytes(wave.begin(), wave.end() - 100), Bytes(ogg.begin(), ogg.end() - 100),
                              garbledOgg, garbledWave}) {
        // The fault has to show when the clip is made, not later when it plays.
        EXPECT_THROW(AudioClip{file}, FormatError);
    }
}

}  // namespace
}  // namespace Engine
