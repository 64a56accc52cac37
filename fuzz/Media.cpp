// The sounds, videos and fonts in a bundle, decoded as a game plays them.

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <array>
#include <cmath>

#include "Stage.h"
#include "Target.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoDecoders.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/runtime/Text.h"
#include "support/engine/Fonts.h"
#include "support/engine/Sounds.h"
#include "support/engine/Videos.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace std::string_literals;

// Enough of a stream to reach past its first blocks, and little enough to be quick.
constexpr size_t kMostSamples = 1 << 16;

// Reads in steps as the mixer does, and holds that each gives whole frames.
std::vector<int16_t> ReadSome(SoundStream& stream) {
    std::vector<int16_t> samples;
    std::vector<int16_t> block(1024);
    while (samples.size() < kMostSamples) {
        const size_t count = stream.Read(block);
        Expect(count <= block.size() && count % stream.Channels() == 0);
        if (count == 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(count));
    }
    return samples;
}

void ExpectStreamable(SoundStream& stream) {
    Expect(stream.Channels() == 1 || stream.Channels() == 2);
    Expect(stream.SampleRate() > 0);
    ReadSome(stream);
}

AudioSource& Speaker() {
    static const Handle<AudioSource> source =
        Stage::Show(
            *Template::Read(Data::Parse(R"({"components": [{"type": "AudioSource"}]})", "speaker"), "speaker", {}))
            .GetComponent<AudioSource>();
    return *source;
}

void Sounds(const std::string& input) {
    Ref<AudioClip> clip;
    if (Refuses([&] { clip = New<AudioClip>(Testing::WithOggChecksums(input)); })) return;
    Expect(std::isfinite(clip->Length()) && clip->Length() >= 0);
    const Ref<SoundStream> stream = clip->Open();
    ExpectStreamable(*stream);
    stream->Rewind();
    ReadSome(*stream);

    AudioSource& speaker = Speaker();
    speaker.clip = clip;
    speaker.SetLoop(true);
    speaker.Play();
    Stage::Step(2);
    speaker.Stop();
    speaker.clip = nullptr;
}

Inputs SoundSeeds() {
    struct Kind {
        int format, channels;
    };
    Inputs seeds{SourceFile("data/bundles/wav_click/wav_click.wav")};
    for (const auto [format, channels] : std::initializer_list<Kind>{{SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 1},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_GSM610, 1},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_ULAW, 1},
                                                                     {SF_FORMAT_WAV | SF_FORMAT_MPEG_LAYER_III, 1},
                                                                     {SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 2},
                                                                     {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1},
                                                                     {SF_FORMAT_OGG | SF_FORMAT_OPUS, 2}}) {
        const bool isOgg = (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG;
        if (std::string tone = Testing::EncodedTone(format, channels, 8000, isOgg ? 800 : 300); !tone.empty())
            seeds.push_back(tone);
    }
    for (const std::string& seed : seeds) Expect(New<AudioClip>(Text::ToBytes(seed))->Length() > 0.01f);
    return seeds;
}

const Register kSounds({"sounds", 1000, SoundSeeds, Sounds});

VideoPlayer& Player() {
    static const Handle<VideoPlayer> player =
        Stage::Show(*Template::Read(Data::Parse(R"({"components": [{"type": "AudioSource"},
                                                   {"type": "VideoPlayer", "audioSource": {"object": ""}}]})",
                                                "screen"),
                                    "screen", {}))
            .GetComponent<VideoPlayer>();
    return *player;
}

// Every picture up to the end, as a player shows them, and some of the sound.
void PlayThrough(VideoClip& clip) {
    const std::unique_ptr<PictureDecoder> pictures = PictureDecoder::Open(clip);
    const double length = pictures->Length();
    Expect(length >= 0);
    Picture picture;
    for (int step = 0; step <= 8; ++step) {
        if (Refuses([&] { pictures->AdvanceTo(length * step / 8, picture); })) break;
        Expect(picture.Pixels().size() == static_cast<size_t>(picture.Width()) * picture.Height());
    }
    if (const Ref<SoundStream> sound = OpenSound(clip)) ExpectStreamable(*sound);
}

void Videos(const std::string& input) {
    Ref<VideoClip> clip;
    if (Refuses([&] { clip = New<VideoClip>(Testing::WithOggChecksums(input)); })) return;
    PlayThrough(*clip);

    VideoPlayer& player = Player();
    player.SetClip(clip);
    player.Play();
    Stage::Step(3);
    player.SetClip(nullptr);
}

Inputs VideoSeeds() {
    const auto encode = [](const Testing::TestVideo& video) { return std::string(Text::AsText(video.Encode())); };
    const Inputs seeds{encode({.frames = 2, .hasSound = false}),
                       encode({.frames = 3, .hasSound = false, .brokenFrame = 1}), encode({.frames = 1})};
    for (const std::string& seed : seeds) New<VideoClip>(Text::ToBytes(seed));
    return seeds;
}

const Register kVideos({"videos", 2000, VideoSeeds, Videos});

void ExpectGlyph(Font& font, char32_t character, int size, FontStyle style) {
    const Glyph glyph = font.GetGlyph(character, size, style);
    Expect(std::isfinite(glyph.advance) && std::isfinite(glyph.bounds.x) && std::isfinite(glyph.bounds.y));
    Expect(glyph.uv.x >= 0 && glyph.uv.y >= 0 && glyph.uv.Max().x <= 1 && glyph.uv.Max().y <= 1);
    Expect(glyph.bounds.Size() == glyph.uv.Size() * font.GetTexture().Size());
    Expect(std::isfinite(font.Advance(character, size, style)));
}

// A small size reaches the largest bitmaps too, by way of a font's own scale. Large ones would grow the atlas each
// time.
void Fonts(const std::string& file) {
    Ref<Font> font;
    if (Refuses([&] { font = New<Font>(Text::ToBytes(file)); })) return;
    for (const int size : {1, 17, 60}) {
        const LineMetrics metrics = font->Metrics(size);
        Expect(std::isfinite(metrics.ascent) && std::isfinite(metrics.descent) && std::isfinite(metrics.height));
        for (const char32_t character : {U'A', U'B', U'C', U' ', U'中', U'\U0010FFFF'}) {
            for (const FontStyle style : {FontStyle::Normal, FontStyle::BoldAndItalic}) {
                ExpectGlyph(*font, character, size, style);
            }
        }
    }
    Expect(std::isfinite(font->Advance(U'中', Font::kMaxSize, FontStyle::Bold)));
    Expect(font->GetTexture().GetPixel(0, 0).a == 0);
}

Inputs FontSeeds() {
    const Inputs seeds{Testing::TestFont{}.Encode(), Testing::TestFont{.hinted = true}.Encode(),
                       Testing::TestFont{.hinted = true, .isCollection = true}.Encode()};
    for (const std::string& seed : seeds) {
        const Ref<Font> font = New<Font>(Text::ToBytes(seed));
        Expect(font->GetGlyph('A', 30).bounds.Size() == Vector2(13, 21) &&
               font->GetGlyph(U'中', 30).bounds.height > 21);
    }
    return seeds;
}

const Register kFonts({"fonts", 2000, FontSeeds, Fonts});

}  // namespace
}  // namespace Fuzz

// The sound library leaks the state of an Ogg Vorbis stream whose headers are broken, some KB each time. That is
// not ours to mend, so this target passes over what is taken in the Vorbis library. The others do not, since there
// such memory is ours. A module is found without naming the functions, which takes seconds.
extern "C" const char* __lsan_default_suppressions() {
    // Called before the program starts, when little but the system itself is ready.
    std::array<char, 4096> line{};
    const int file = open("/proc/self/cmdline", O_RDONLY);
    const ssize_t size = file < 0 ? 0 : read(file, line.data(), line.size() - 1);
    if (file >= 0) close(file);
    const std::string_view arguments(line.data(), static_cast<size_t>(std::max<ssize_t>(size, 0)));
    return arguments.find(std::string_view("\0--sounds\0", 10)) == std::string_view::npos ? "" : "leak:libvorbis.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
