/*
 * Makes sound files in memory and listens to what is mixed. LevelWave and UnevenWave share one
 * hand-written WAVE writer, while EncodedTone lets libsndfile write through callbacks into a
 * string. Ogg needs extra care because each page carries a checksum, which has to be computed anew
 * after a change to the page. Recorder taps the mixer's output for as long as it lives.
 */
#include "support/engine/Sounds.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "platform/engine/media/AudioOutput.h"
#include "platform/runtime/Text.h"

namespace Testing {

using namespace Engine;

namespace {

std::string Number(int value, size_t size) {
    std::string bytes;
    // Lowest byte first, as RIFF wants: 44100 in 4 bytes is 44 AC 00 00.
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    return tag + Number(static_cast<int>(content.size()), 4) + content;
}

// A file in memory, for the sound library to write.
struct Memory {
    static Memory& Of(void* self) { return *static_cast<Memory*>(self); }

    std::string bytes;
    sf_count_t position = 0;
};

// The order is fixed by libsndfile's struct: length, seek, read, write, tell.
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
                          // Grows only past the end, so that the library can go back and fill in a
                          // header without losing what follows.
                          if (end > memory.bytes.size()) memory.bytes.resize(end);
                          std::memcpy(memory.bytes.data() + memory.position, source, static_cast<size_t>(count));
                          memory.position += count;
                          return count;
                      },
                      [](void* self) -> sf_count_t { return Memory::Of(self).position; }};

// The writer chooses each Ogg stream's serial number by chance.
std::string WithSteadySerial(const std::string& file) {
    std::string steady;
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::memcpy(ogg_sync_buffer(&pages, std::ssize(file)), file.data(), file.size());
    ogg_sync_wrote(&pages, std::ssize(file));
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        // The serial number takes bytes 14 to 17 of a page's header. The checksum covers it and is
        // therefore set afterwards.
        std::memset(page.header + 14, 1, 4);
        ogg_page_checksum_set(&page);
        steady.append(reinterpret_cast<const char*>(page.header), page.header_len);
        steady.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    ogg_sync_clear(&pages);
    return steady;
}

std::string Wave(double seconds, float left, float right, const std::string& tail) {
    constexpr int kRate = AudioOutput::kSampleRate, kPcm = 1, kChannels = 2, kFrameSize = 4, kBits = 16;
    const std::string format = Number(kPcm, 2) + Number(kChannels, 2) + Number(kRate, 4) +
                               Number(kRate * kFrameSize, 4) + Number(kFrameSize, 2) + Number(kBits, 2);
    const std::string frame = Number(ToInt<int16_t>(left * 32768), 2) + Number(ToInt<int16_t>(right * 32768), 2);
    std::string samples;
    for (int i = 0; i < ToInt(seconds * kRate); ++i) samples += frame;
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples + tail));
}

}  // namespace

std::string LevelWave(double seconds, float level) {
    return Wave(seconds, level, level, "");
}

std::string UnevenWave(double seconds, float left, float right) {
    return Wave(seconds, left, right, Number(ToInt<int16_t>(left * 32768), 2));
}

std::string EncodedTone(int format, int channels, int rate, int frames) {
    Memory memory;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open_virtual(&kMemory, SFM_WRITE, &info, &memory);
    if (!file) return {};
    // The peak chunk holds the time of writing, which would make the bytes differ between runs.
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    std::vector<float> samples;
    // The step of the phase starts near 0.2 and shrinks with each sample, to about 0.1 at sample
    // 500. The channels take turns in the list.
    for (int i = 0; i < frames * channels; ++i) samples.push_back(static_cast<float>(std::sin(i * 0.2 - i * i * 1e-4)));
    sf_writef_float(file, samples.data(), frames);
    // Closing writes what is still outstanding, so the bytes are complete only after it.
    sf_close(file);
    return (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG ? WithSteadySerial(memory.bytes) : memory.bytes;
}

Bytes WithOggChecksums(const std::string& input) {
    Bytes file = Runtime::Text::ToBytes(input);
    constexpr size_t kFixedPart = 27;
    // The search goes on from the next byte and not from behind the page, because a changed page
    // may give a wrong length.
    for (size_t at = input.find("OggS"); at != std::string::npos && at + kFixedPart <= file.size();
         at = input.find("OggS", at + 1)) {
        uint8_t* header = file.data() + at;
        const size_t headerSize = kFixedPart + header[kFixedPart - 1];
        if (at + headerSize > file.size()) break;
        // The table holds one byte for each segment's length: segments of 255 and 10 make a body
        // of 265.
        const size_t bodySize = std::accumulate(header + kFixedPart, header + headerSize, size_t{0});
        if (at + headerSize + bodySize > file.size()) continue;
        // The page points into the copy, so the checksum is written in place.
        ogg_page page{header, static_cast<long>(headerSize), header + headerSize, static_cast<long>(bodySize)};
        ogg_page_checksum_set(&page);
    }
    return file;
}

Recorder::Recorder() {
    AudioOutput::SetTap([this](std::span<const float> mixed) {
        // The channels alternate, so every second value belongs to the left one.
        for (size_t i = 0; i < mixed.size(); i += 2) samples.push_back(mixed[i]);
    });
}

Recorder::~Recorder() {
    // The tap holds a pointer to this object and must not outlive it.
    AudioOutput::SetTap({});
}

}  // namespace Testing
