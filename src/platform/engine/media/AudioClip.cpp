#include "platform/engine/media/AudioClip.h"

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/runtime/Text.h"

namespace Engine {
namespace {

constexpr int kHighestSampleRate = 384000;

// Reads a sound file that lies in memory.
class Decoder : public SoundStream {
public:
    Decoder(std::span<const uint8_t> file, Ref<Object> keeper) : mBytes(file), mKeeper(std::move(keeper)) {
        Open();
        if (!mFile) throw FormatError(fmt::format("not a sound: {}", sf_strerror(nullptr)));
        if (mInfo.channels > 2) throw FormatError("a sound has one or two channels");
        if (mInfo.samplerate > kHighestSampleRate) throw FormatError("the sample rate is too high");
    }

    int SampleRate() const override { return mInfo.samplerate; }
    int Channels() const override { return mInfo.channels; }
    double Seconds() const { return static_cast<double>(mInfo.frames) / mInfo.samplerate; }

    // By way of floats: the library neither scales nor clips them properly when it is asked for integers. In whole
    // frames, which leaves out a last one that a file cuts short: that would put the channels out of step.
    size_t Read(std::span<int16_t> samples) override {
        if (!mFile) return 0;
        std::vector<float> decoded(samples.size() - samples.size() % Channels());
        const sf_count_t frames = sf_readf_float(mFile.get(), decoded.data(), std::ssize(decoded) / Channels());
        decoded.resize(static_cast<size_t>(std::max<sf_count_t>(frames, 0)) * Channels());
        std::ranges::transform(decoded, samples.begin(), [](float sample) { return ToInt<int16_t>(sample * 32768); });
        return decoded.size();
    }

    // Opens the file anew: in some damaged streams the library seeks back for ever.
    void Rewind() override { Open(); }

private:
    void Open() {
        static SF_VIRTUAL_IO access{Size, Seek, Fetch, nullptr, Tell};
        mFile = nullptr;
        mPosition = 0;
        SF_INFO info{};
        mFile.reset(sf_open_virtual(&access, SFM_READ, &info, this));
        if (mFile) mInfo = info;
    }

    static Decoder& Of(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).mBytes); }
    static sf_count_t Tell(void* self) { return Of(self).mPosition; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        return Of(self).mPosition = origin + Clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Fetch(void* target, sf_count_t wanted, void* self) {
        const sf_count_t count = Clamp<sf_count_t>(wanted, 0, Size(self) - Tell(self));
        std::copy_n(Of(self).mBytes.begin() + Tell(self), count, static_cast<uint8_t*>(target));
        Of(self).mPosition += count;
        return count;
    }

    std::span<const uint8_t> mBytes;
    Ref<Object> mKeeper;
    sf_count_t mPosition = 0;
    SF_INFO mInfo{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> mFile{nullptr, sf_close};
};

bool IsWholeWave(std::span<const uint8_t> file) {
    uint32_t restSize = 0;
    if (file.size() < 8) return false;
    std::memcpy(&restSize, &file[4], sizeof restSize);
    return restSize <= file.size() - 8;
}

// Every page has the right checksum, and the last one ends the stream.
bool IsWholeOgg(std::span<const uint8_t> file) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    if (char* buffer = ogg_sync_buffer(&pages, std::ssize(file))) std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&pages, std::ssize(file));
    bool ended = false;
    for (ogg_page page; ogg_sync_pageseek(&pages, &page) > 0;) ended = ogg_page_eos(&page) != 0;
    ogg_sync_clear(&pages);
    return ended;
}

// The decoder would quietly play what is left of a damaged file.
bool IsWhole(std::span<const uint8_t> file) {
    if (Text::AsText(file).starts_with("RIFF")) return IsWholeWave(file);
    return Text::AsText(file).starts_with("OggS") && IsWholeOgg(file);
}

Ref<Asset> LoadClip(const AssetFile& file) {
    try {
        return New<AudioClip>(file.bytes);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file.path, error.what()));
    }
}

const AssetKind kWaveKind(".wav", LoadClip);
const AssetKind kOggKind(".ogg", LoadClip);

}  // namespace

AudioClip::AudioClip(Bytes file) : mFile(std::move(file)) {
    if (!IsWhole(mFile)) throw FormatError("not a whole WAVE or Ogg file");
    mLength = static_cast<float>(Decoder(mFile, nullptr).Seconds());
}

Ref<SoundStream> AudioClip::Open() {
    return New<Decoder>(mFile, this);
}

}  // namespace Engine
