/*
 * Opens OpenAL when the first voice joins, then refills the voices at the end of each frame. With
 * a sound card, OpenAL mixes and plays by itself. Without one, a loopback device is rendered here
 * for as long as the frame took, and the result goes to the tap. All functions share `output`. The
 * choice of device is made once, in Open, so UseSoundCard has an effect only before the first
 * Join.
 */
#include "platform/engine/media/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/media/Voice.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

constexpr int kBlockFrames = 4096;

struct OutputState {
    bool wantsSoundCard = false;
    bool hasSoundCard = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Sample frames owed to the loopback device. The fraction is carried over: a frame of 1/144 s
    // owes 306.25, so 306 are rendered and 0.25 waits for the next frame.
    double framesDue = 0;
    AudioOutput::Tap tap;
    WalkList<Handle<Voice>> voices;
    // Kept from frame to frame, so that mixing allocates nothing.
    std::vector<float> samples;
};

// Never deleted, so that Close, which runs at exit, still finds it whatever the order in which
// statics are destroyed.
OutputState& output = *new OutputState;

// Takes over the device, and closes it again if it gets no context. `output.device` is set only on
// success, which is how Join knows whether to open.
bool Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    output.context = alcCreateContext(device, attributes);
    if (!output.context) {
        alcCloseDevice(device);
        return false;
    }
    output.device = device;
    alcMakeContextCurrent(output.context);
    return true;
}

bool OpenLoopback() {
    // Pairs of name and value, ended by a zero. Stereo floats are what MixFrameTime makes room
    // for.
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            AudioOutput::kSampleRate,
                                            0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
}

void Close() {
    // Voices go first: they delete their sources and buffers, which takes a current context.
    output.voices.Walk([](Voice* voice) { voice->Stop(); });
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output.context);
    alcCloseDevice(output.device);
}

void FeedVoices() {
    output.voices.Walk([](Voice* voice) { voice->Feed(); });
}

void MixFrameTime() {
    output.framesDue += static_cast<double>(Time::UnscaledDeltaTime()) * AudioOutput::kSampleRate;
    while (output.framesDue >= 1) {
        // With nobody to hear it, the time owed is dropped instead of being rendered as silence.
        if (output.voices.IsEmpty() && !output.tap) {
            output.framesDue = 0;
            return;
        }
        // Rendered in blocks, with the voices refilled after each, because a voice queues only
        // about a second. A frame of one second takes ten blocks of 4096 and one of 3140.
        const int frames = std::min(ToInt(output.framesDue), kBlockFrames);
        std::vector<float>& samples = output.samples;
        samples.resize(2 * static_cast<size_t>(frames));
        alcRenderSamplesSOFT(output.device, samples.data(), frames);
        output.framesDue -= frames;
        output.tap.CallIfSet(std::span<const float>(samples));
        FeedVoices();
    }
}

void EndFrame() {
    FeedVoices();
    if (!output.hasSoundCard) MixFrameTime();
}

void Open() {
    output.hasSoundCard = output.wantsSoundCard && Adopt(alcOpenDevice(nullptr), nullptr);
    if (output.wantsSoundCard && !output.hasSoundCard) Log::Warning("There is no sound card: the game is silent");
    if (!output.hasSoundCard && !OpenLoopback()) throw Error("The sound mixer cannot be opened");
    Frame::Subscribe(FrameStage::End, EndFrame);
    std::ignore = std::atexit(Close);
}

}  // namespace

void AudioOutput::UseSoundCard() {
    output.wantsSoundCard = true;
}

void AudioOutput::SetTap(Tap tap) {
    output.tap = std::move(tap);
}

void AudioOutput::Join(Voice& voice) {
    if (!output.device) Open();
    output.voices.Add(voice);
}

}  // namespace Engine
