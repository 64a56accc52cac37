/*
 * Plays a SoundStream through one OpenAL source, by a queue of quarter-second blocks. Feed, called
 * on construction, on SetPaused and by AudioOutput, removes the blocks that were heard, queues new
 * ones and starts the source if it stands still. When the stream has ended and the queue is empty,
 * the voice stops itself, giving back its source and stream.
 */
#include "platform/engine/media/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/engine/Log.h"
#include "platform/engine/media/AudioOutput.h"

namespace Engine {
namespace {

// A second's worth is queued, which bridges a long frame.
constexpr int kBlocksPerSecond = 4;

}  // namespace

Voice::Voice(Ref<SoundStream> stream, float volume, bool loop) : mStream(std::move(stream)), mLoop(loop) {
    // Comes first: joining opens the output, and without its context no source can be made.
    AudioOutput::Join(*this);
    alGenSources(1, &mSource);
    if (!IsPlaying()) {
        Log::Warning("Too many sounds play at once");
        return;
    }
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetVolume(volume);
    Feed();
}

void Voice::Stop() {
    if (!IsPlaying()) return;
    // A stopped source counts all its blocks as heard, so the next line can remove and delete
    // every one of them.
    alSourceStop(mSource);
    DropHeardBlocks();
    alDeleteSources(1, &mSource);
    mSource = 0;
    mStream = nullptr;
    Expire();
}

void Voice::SetVolume(float volume) {
    if (IsPlaying()) alSourcef(mSource, AL_GAIN, Clamp01(volume));
}

void Voice::SetPaused(bool paused) {
    // Set before Feed, which then does nothing. On resuming, Feed finds the source not playing and
    // starts it again.
    mPaused = paused;
    if (IsPlaying() && paused) alSourcePause(mSource);
    Feed();
}

void Voice::Feed() {
    if (!IsPlaying() || mPaused) return;
    // Asked first: a source that runs dry after this is not started again on blocks that it has played.
    const bool isStill = Query(AL_SOURCE_STATE) != AL_PLAYING;
    DropHeardBlocks();
    try {
        while (Query(AL_BUFFERS_QUEUED) < kBlocksPerSecond && QueueBlock()) {
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        return Stop();
    }
    // Nothing left to hear and nothing more to read: this is how a sound ends.
    if (Query(AL_BUFFERS_QUEUED) == 0) return Stop();
    if (isStill) alSourcePlay(mSource);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(mSource, property, &value);
    return value;
}

void Voice::DropHeardBlocks() {
    for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint block = 0;
        alSourceUnqueueBuffers(mSource, 1, &block);
        alDeleteBuffers(1, &block);
    }
}

bool Voice::QueueBlock() {
    const std::vector<int16_t> samples = ReadBlock();
    if (samples.empty()) return false;
    // Clears any older error, so that the check below speaks of this block only. One check is
    // enough for the calls between, as OpenAL keeps the first error until it is asked.
    alGetError();
    ALuint block = 0;
    alGenBuffers(1, &block);
    alBufferData(block, mStream->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), mStream->SampleRate());
    alSourceQueueBuffers(mSource, 1, &block);
    if (alGetError() == AL_NO_ERROR) return true;
    alDeleteBuffers(1, &block);
    throw Error("The mixer refuses the sound");
}

std::vector<int16_t> Voice::ReadBlock() {
    // At 44100 Hz a block has 11025 frames, or 22050 samples in stereo. At least one, since an
    // empty block would be taken for the end.
    const int frames = std::max(1, mStream->SampleRate() / kBlocksPerSecond);
    std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(mStream->Channels()));
    size_t filled = 0;
    while (filled < samples.size()) {
        const std::span<int16_t> rest = std::span(samples).subspan(filled);
        // A stream may give less than was asked, a video's sound about one packet at a time, so
        // reading goes on until the block is full.
        size_t count = mStream->Read(rest);
        // Only one new try: a stream that is empty or cannot rewind gives 0 again, and the loop
        // ends instead of spinning. Otherwise the start follows the end within the same block,
        // without a gap.
        if (count == 0 && mLoop) {
            mStream->Rewind();
            count = mStream->Read(rest);
        }
        if (count == 0) break;
        filled += count;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace Engine
