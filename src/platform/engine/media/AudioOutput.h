#pragma once

#include <span>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

class Voice;

// Where all sound goes. Nothing is opened until the first sound plays.
//
// Without a sound card, the frames' unscaled time drives the mixing, at the end of each frame: sounds then start and
// end in the same frames on every run.
class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    // Takes interleaved stereo samples.
    using Tap = Delegate<void(std::span<const float> samples)>;

    // From the first sound on, plays through the sound card if there is one.
    static void UseSoundCard();
    // Hears what is mixed without a sound card.
    static void SetTap(Tap tap);

private:
    friend class Voice;

    // Opens the output, and feeds the voice for as long as it lives.
    static void Join(Voice& voice);
};

}  // namespace Engine
