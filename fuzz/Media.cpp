// The sounds, videos and fonts in a bundle, decoded as a game plays them.

#include <fcntl.h>
#include <ogg/ogg.h>
#include <sndfile.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numeric>

#include "Stage.h"
#include "Target.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoDecoders.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/runtime/Text.h"
#include "support/engine/Fonts.h"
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

// A changed Ogg page fails its checksum, so that nothing changed would reach the decoders: every page that the input
// holds whole gets the right one first.
Bytes WithChecksums(const std::string& input) {
    Bytes file = Text::ToBytes(input);
    constexpr size_t kFixedPart = 27;
    for (size_t at = input.find("OggS"); at != std::string::npos && at + kFixedPart <= file.size();
         at = input.find("OggS", at + 1)) {
        uint8_t* header = file.data() + at;
        const size_t headerSize = kFixedPart + header[kFixedPart - 1];
        if (at + headerSize > file.size()) break;
        const size_t bodySize = std::accumulate(header + kFixedPart, header + headerSize, size_t{0});
        if (at + headerSize + bodySize > file.size()) continue;
        ogg_page page{header, static_cast<long>(headerSize), header + headerSize, static_cast<long>(bodySize)};
        ogg_page_checksum_set(&page);
    }
    return file;
}

void Sounds(const std::string& input) {
    Ref<AudioClip> clip;
    if (Refuses([&] { clip = New<AudioClip>(WithChecksums(input)); })) return;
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

// A file in memory, for the sound library to write.
struct Memory {
    static Memory& Of(void* self) { return *static_cast<Memory*>(self); }

    std::string bytes;
    sf_count_t position = 0;
};

SF_VIRTUAL_IO kMemory{[](void* self) -> sf_count_t { return std::ssize(Memory::Of(self).bytes); },
                      [](sf_count_t offset, int whence, void* self) -> sf_count_t {
                          Memory& memory = Memory::Of(self);
                          const sf_count_t origin = whence == SEEK_SET   ? 0
                                                    : whence == SEEK_CUR ? memory.position
                                                                         : std::ssize(memory.bytes);
                          return memory.position = std::max<sf_count_t>(origin + offset, 0);
                      },
                      [](void* target, sf_count_t wanted, void* self) -> sf_count_t {
                          Memory& memory = Memory::Of(self);
                          const sf_count_t count =
                              std::clamp<sf_count_t>(std::ssize(memory.bytes) - memory.position, 0, wanted);
                          std::memcpy(target, memory.bytes.data() + memory.position, static_cast<size_t>(count));
                          memory.position += count;
                          return count;
                      },
                      [](const void* source, sf_count_t count, void* self) -> sf_count_t {
                          Memory& memory = Memory::Of(self);
                          const auto end = static_cast<size_t>(memory.position + count);
                          if (end > memory.bytes.size()) memory.bytes.resize(end);
                          std::memcpy(memory.bytes.data() + memory.position, source, static_cast<size_t>(count));
                          memory.position += count;
                          return count;
                      },
                      [](void* self) -> sf_count_t { return Memory::Of(self).position; }};

// Each Ogg stream gets a serial number by chance: one that is always the same keeps the seeds so.
std::string WithSteadySerial(const std::string& file) {
    std::string steady;
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::memcpy(ogg_sync_buffer(&pages, std::ssize(file)), file.data(), file.size());
    ogg_sync_wrote(&pages, std::ssize(file));
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        std::memset(page.header + 14, 1, 4);
        ogg_page_checksum_set(&page);
        steady.append(reinterpret_cast<const char*>(page.header), page.header_len);
        steady.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    ogg_sync_clear(&pages);
    return steady;
}

// A falling tone in the sound library's own encoding of that format. Nothing for a format that it does not write.
std::string Tone(int format, int channels, int rate, int frames) {
    Memory memory;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open_virtual(&kMemory, SFM_WRITE, &info, &memory);
    if (!file) return {};
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    std::vector<float> samples;
    for (int i = 0; i < frames * channels; ++i) samples.push_back(static_cast<float>(std::sin(i * 0.2 - i * i * 1e-4)));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    return (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG ? WithSteadySerial(memory.bytes) : memory.bytes;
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
        if (std::string tone = Tone(format, channels, 8000, isOgg ? 800 : 300); !tone.empty()) seeds.push_back(tone);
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
    if (Refuses([&] { clip = New<VideoClip>(WithChecksums(input)); })) return;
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
    font.HasCharacter(character);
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
// not ours to mend, so this target passes over it. The others do not, since there the same allocation is ours.
extern "C" const char* __lsan_default_suppressions() {
    // Called before the program starts, when little but the system itself is ready.
    std::array<char, 4096> line{};
    const int file = open("/proc/self/cmdline", O_RDONLY);
    const ssize_t size = file < 0 ? 0 : read(file, line.data(), line.size() - 1);
    if (file >= 0) close(file);
    const std::string_view arguments(line.data(), static_cast<size_t>(std::max<ssize_t>(size, 0)));
    return arguments.find(std::string_view("\0--sounds\0", 10)) == std::string_view::npos ? ""
                                                                                          : "leak:vorbis_info_init\n";
}
