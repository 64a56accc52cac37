#pragma once

#include <string>
#include <vector>

#include "platform/runtime/ValueTypes.h"

namespace Testing {

// A stereo WAVE file at the mixer's rate that holds one level throughout, so that any sample of a mix shows its volume.
std::string LevelWave(double seconds, float level = 0.5f);
// The same with a level for each channel, and after its last frame one sample more, half a frame.
std::string UnevenWave(double seconds, float left, float right);

// A falling tone in the sound library's own encoding of a format of its own, an Ogg stream with the same serial number
// each time. Empty for a format that it does not write.
std::string EncodedTone(int format, int channels, int rate, int frames);

// A changed Ogg page fails its checksum, so that nothing in it would reach a decoder: this gives every page that the
// file holds whole the right one.
Runtime::Bytes WithOggChecksums(const std::string& file);

// Keeps the left channel of everything that is mixed while it exists.
class Recorder {
public:
    Recorder();
    Recorder(const Recorder&) = delete;
    ~Recorder();

    // What was heard last; 0 before the first sound.
    float Level() const { return samples.empty() ? 0 : samples.back(); }

    std::vector<float> samples;
};

}  // namespace Testing
