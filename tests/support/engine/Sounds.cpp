#include "support/engine/Sounds.h"

#include "platform/engine/media/AudioOutput.h"

namespace Testing {

using namespace Engine;

namespace {

std::string Number(int value, size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    return tag + Number(static_cast<int>(content.size()), 4) + content;
}

}  // namespace

std::string LevelWave(double seconds, float level) {
    constexpr int kRate = AudioOutput::kSampleRate, kPcm = 1, kChannels = 2, kFrameSize = 4, kBits = 16;
    const std::string format = Number(kPcm, 2) + Number(kChannels, 2) + Number(kRate, 4) +
                               Number(kRate * kFrameSize, 4) + Number(kFrameSize, 2) + Number(kBits, 2);
    const std::string sample = Number(ToInt<int16_t>(level * 32768), 2);
    std::string samples;
    for (int i = 0; i < ToInt(seconds * kRate) * kChannels; ++i) samples += sample;
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

Recorder::Recorder() {
    AudioOutput::SetTap([this](std::span<const float> mixed) {
        for (size_t i = 0; i < mixed.size(); i += 2) samples.push_back(mixed[i]);
    });
}

Recorder::~Recorder() {
    AudioOutput::SetTap({});
}

}  // namespace Testing
