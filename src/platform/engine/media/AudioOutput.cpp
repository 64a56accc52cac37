#include "platform/engine/media/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <tuple>

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/media/Voice.h"
#include "platform/runtime/WalkList.h"

namespace Engine {
namespace {

constexpr int kBlockFrames = 4096;

struct State {
    bool wantsSoundCard = false;
    bool hasSoundCard = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    double framesDue = 0;
    AudioOutput::Tap tap;
    WalkList<Handle<Voice>> voices;
};

State& state = *new State;

bool Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    state.context = alcCreateContext(device, attributes);
    if (!state.context) {
        alcCloseDevice(device);
        return false;
    }
    state.device = device;
    alcMakeContextCurrent(state.context);
    return true;
}

bool OpenLoopback() {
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
    state.voices.Walk([](Voice* voice) { voice->Stop(); });
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
    alcCloseDevice(state.device);
}

void FeedVoices() {
    state.voices.Walk([](Voice* voice) { voice->Feed(); });
}

void MixFrameTime() {
    state.framesDue += static_cast<double>(Time::UnscaledDeltaTime()) * AudioOutput::kSampleRate;
    while (state.framesDue >= 1) {
        if (state.voices.IsEmpty() && !state.tap) {
            state.framesDue = 0;
            return;
        }
        const int frames = std::min(ToInt(state.framesDue), kBlockFrames);
        std::vector<float> samples(2 * static_cast<size_t>(frames));
        alcRenderSamplesSOFT(state.device, samples.data(), frames);
        state.framesDue -= frames;
        state.tap.CallIfSet(samples);
        FeedVoices();
    }
}

void EndFrame() {
    FeedVoices();
    if (!state.hasSoundCard) MixFrameTime();
}

void Open() {
    state.hasSoundCard = state.wantsSoundCard && Adopt(alcOpenDevice(nullptr), nullptr);
    if (state.wantsSoundCard && !state.hasSoundCard) Log::Warning("There is no sound card: the game is silent");
    if (!state.hasSoundCard && !OpenLoopback()) throw Error("The sound mixer cannot be opened");
    Frame::Subscribe(FrameStage::End, EndFrame);
    std::ignore = std::atexit(Close);
}

}  // namespace

void AudioOutput::UseSoundCard() {
    state.wantsSoundCard = true;
}

void AudioOutput::SetTap(Tap tap) {
    state.tap = std::move(tap);
}

void AudioOutput::Join(Voice& voice) {
    if (!state.device) Open();
    state.voices.Add(voice);
}

}  // namespace Engine
