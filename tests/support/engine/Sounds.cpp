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

Recorder::Recorder() {
    AudioOutput::SetTap([this](std::span<const float> mixed) {
        for (size_t i = 0; i < mixed.size(); i += 2) samples.push_back(mixed[i]);
    });
}

Recorder::~Recorder() {
    AudioOutput::SetTap({});
}

}  // namespace Testing
