/*
 * Decodes the packets of a VideoClip with libtheora and libvorbis. Each decoder feeds the three
 * headers to its library on construction, then walks on through the packets with `mNext`; neither
 * goes back, so playing again takes a new decoder. Pictures are pulled by time, sound by the
 * number of samples wanted.
 */
#include "platform/engine/media/VideoDecoders.h"

#include <theora/theoradec.h>
#include <vorbis/codec.h>

namespace Engine {
namespace {

// Both formats start with three.
constexpr size_t kHeaders = 3;

// A library's struct, cleared at the end of its life. Clearing one that is all zero does nothing.
template <class T, auto Clear>
struct Cleared : T {
    Cleared() : T{} {}
    Cleared(const Cleared&) = delete;
    ~Cleared() { Clear(this); }
};

// Lends the clip's bytes without copying them, so the clip must outlive the packet's use. The
// libraries insist that the first header is marked as the beginning of the stream; a granule
// position of -1 means unknown.
ogg_packet PacketAt(std::span<const Bytes> packets, size_t index) {
    return {.packet = const_cast<uint8_t*>(packets[index].data()),
            .bytes = static_cast<long>(packets[index].size()),
            .b_o_s = index == 0,
            .granulepos = -1,
            .packetno = static_cast<ogg_int64_t>(index)};
}

// Video range to RGB in fixed point with 8 fractional bits; the 128 added to luma rounds to
// nearest. For 81, 90, 240, y is 19498, u is -38 and v is 112: red is 65306 >> 8 = 255, green 2 >>
// 8 = 0, and blue -110 >> 8 = -1, which is clamped to 0.
Color32 FromYCbCr(int luma, int blue, int red) {
    const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
    const auto byte = [](int scaled) { return static_cast<uint8_t>(Clamp(scaled >> 8, 0, 255)); };
    return {byte(y + 409 * v), byte(y - 100 * u - 208 * v), byte(y + 516 * u)};
}

class TheoraDecoder final : public PictureDecoder {
public:
    explicit TheoraDecoder(VideoClip& clip) : mClip(&clip), mPackets(clip.PicturePackets()) {
        // Beyond the headers there must be at least one picture.
        if (mPackets.size() <= kHeaders) throw FormatError("the video has no Theora pictures");
        th_info_init(&mInfo);
        Cleared<th_comment, th_comment_clear> comment;
        th_setup_info* tables = nullptr;
        bool isSound = true;
        for (; mNext < kHeaders && isSound; ++mNext) {
            ogg_packet packet = PacketAt(mPackets, mNext);
            // Positive only for a header; zero would be picture data that comes too early.
            isSound = th_decode_headerin(&mInfo, &comment, &tables, &packet) > 0;
        }
        if (isSound && HasUsableSize()) mDecoder.reset(th_decode_alloc(&mInfo, tables));
        // The decoder does not need the tables once it is allocated. They are freed before the
        // check, so that a failure does not leak them.
        th_setup_free(tables);
        if (!mDecoder) throw FormatError("the video's pictures are of a kind or size that cannot be played");
    }

    // The start of the frame after the last: 303 packets at 30 frames a second are 300 pictures,
    // or 10 seconds.
    double Length() const override { return StartOf(mPackets.size()); }

    bool AdvanceTo(double seconds, Picture& picture) override {
        bool isNew = false;
        // Frames build on earlier ones, so none that is due is skipped, but only the last is
        // converted. At 25 frames a second, 0.1 s decodes the frames of 0, 0.04 and 0.08 s and
        // leaves that of 0.12 s.
        for (; mNext < mPackets.size() && StartOf(mNext) <= seconds; ++mNext) {
            const ogg_packet packet = PacketAt(mPackets, mNext);
            const int result = th_decode_packetin(mDecoder.get(), &packet, nullptr);
            if (result < 0) throw FormatError("frame " + std::to_string(mNext - kHeaders) + " cannot be decoded");
            // A duplicate frame changes nothing, but the first one always counts, as there is no
            // picture before it.
            isNew = isNew || result != TH_DUPFRAME || mNext == kHeaders;
        }
        if (isNew) Convert(picture);
        return isNew;
    }

private:
    // Tested before the decoder is allocated. The limit is put on the coded frame, which is padded
    // to multiples of 16 and so at least as large as the visible picture.
    bool HasUsableSize() const {
        return mInfo.pic_width > 0 && mInfo.pic_height > 0 &&
               std::max(mInfo.frame_width, mInfo.frame_height) <= Picture::kMaxSide;
    }

    // The packet's index must not be below kHeaders, or the unsigned difference wraps around.
    double StartOf(size_t packet) const {
        return static_cast<double>(packet - kHeaders) * mInfo.fps_denominator / mInfo.fps_numerator;
    }

    void Convert(Picture& picture) const {
        const int width = static_cast<int>(mInfo.pic_width), height = static_cast<int>(mInfo.pic_height);
        if (picture.Width() != width || picture.Height() != height) picture = Picture(width, height);
        th_ycbcr_buffer planes;
        // The planes stay in the decoder's memory, and are good only until the next packet is
        // decoded.
        th_decode_ycbcr_out(mDecoder.get(), planes);
        // The colour planes may be half as wide, and half as high.
        const int xShift = planes[1].width < planes[0].width, yShift = planes[1].height < planes[0].height;
        // Written from its first pixel on, while the source is read from its last visible row
        // upwards, which turns the picture over.
        Color32* pixel = picture.Pixels().data();
        // Its rows run from the top down.
        for (ptrdiff_t y = mInfo.pic_y + height - 1; y >= mInfo.pic_y; --y) {
            const uint8_t* luma = planes[0].data + y * planes[0].stride;
            // With colour at half height, rows 6 and 7 both use colour row 3.
            const uint8_t* blue = planes[1].data + (y >> yShift) * planes[1].stride;
            const uint8_t* red = planes[2].data + (y >> yShift) * planes[2].stride;
            for (size_t x = mInfo.pic_x; x < mInfo.pic_x + mInfo.pic_width; ++x) {
                *pixel++ = FromYCbCr(luma[x], blue[x >> xShift], red[x >> xShift]);
            }
        }
    }

    Ref<VideoClip> mClip;
    std::span<const Bytes> mPackets;
    size_t mNext = 0;
    Cleared<th_info, th_info_clear> mInfo;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> mDecoder{nullptr, th_decode_free};
};

class VorbisDecoder final : public SoundStream {
public:
    explicit VorbisDecoder(VideoClip& clip) : mClip(&clip), mPackets(clip.SoundPackets()) {
        vorbis_info_init(&mInfo);
        Cleared<vorbis_comment, vorbis_comment_clear> comment;
        bool isSound = mPackets.size() >= kHeaders;
        for (; mNext < kHeaders && isSound; ++mNext) {
            ogg_packet packet = PacketAt(mPackets, mNext);
            isSound = vorbis_synthesis_headerin(&mInfo, &comment, &packet) == 0;
        }
        // The order matters: synthesis is set up only once the headers are known to be good. On a
        // throw, the members that are already built clear themselves.
        if (!isSound || mInfo.channels > 2 || mInfo.rate > kHighestRate || vorbis_synthesis_init(&mState, &mInfo) != 0)
            throw FormatError("the video's sound is not mono or stereo Vorbis");
        vorbis_block_init(&mState, &mBlock);
    }

    int SampleRate() const override { return static_cast<int>(mInfo.rate); }
    int Channels() const override { return mInfo.channels; }

    size_t Read(std::span<int16_t> samples) override {
        float** decoded = nullptr;
        size_t ready = 0;
        // Samples left from the last call come first. One packet may yield none, as the first
        // sound packet only primes the overlap, so packets are fed until there are some or the
        // stream ends.
        while ((ready = vorbis_synthesis_pcmout(&mState, &decoded)) == 0 && mNext < mPackets.size()) {
            ogg_packet packet = PacketAt(mPackets, mNext++);
            // The format has a player pass over a packet that is not sound.
            if (vorbis_synthesis(&mBlock, &packet) == 0) vorbis_synthesis_blockin(&mState, &mBlock);
        }
        // What does not fit stays in the library: of 1024 stereo frames, room for 1000 samples
        // takes 500 and leaves 524.
        const size_t channels = Channels(), frames = std::min(ready, samples.size() / channels);
        for (size_t i = 0; i < frames * channels; ++i) {
            // The library keeps one array per channel. In stereo, sample 5 is frame 2 of channel
            // 1.
            samples[i] = ToInt<int16_t>(decoded[i % channels][i / channels] * 32768.0);
        }
        // Marks the frames as consumed; otherwise the next call would get them again.
        vorbis_synthesis_read(&mState, static_cast<int>(frames));
        return frames * channels;
    }

private:
    static constexpr int kHighestRate = 192'000;

    Ref<VideoClip> mClip;
    std::span<const Bytes> mPackets;
    size_t mNext = 0;
    // Members are destroyed from the last to the first, so the block is cleared before the state,
    // and the state before the info that it refers to.
    Cleared<vorbis_info, vorbis_info_clear> mInfo;
    Cleared<vorbis_dsp_state, vorbis_dsp_clear> mState;
    Cleared<vorbis_block, vorbis_block_clear> mBlock;
};

}  // namespace

std::unique_ptr<PictureDecoder> PictureDecoder::Open(VideoClip& clip) {
    return std::make_unique<TheoraDecoder>(clip);
}

Ref<SoundStream> OpenSound(VideoClip& clip) {
    return clip.SoundPackets().empty() ? nullptr : New<VorbisDecoder>(clip);
}

}  // namespace Engine
