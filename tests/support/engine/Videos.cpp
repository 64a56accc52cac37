/*
 * Encodes a short Ogg file with Theora pictures and, if wanted, a Vorbis tone. Each encoder feeds
 * its packets to a Pages of its own, which keeps the stream's first page apart from the rest.
 * Encode joins these parts once the encoders are through. The pictures change colour halfway, so a
 * decoded one shows which half of the video it comes from.
 */
#include "support/engine/Videos.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <array>
#include <cmath>

namespace Testing {
namespace {

using Runtime::Bytes;

constexpr int kFramesPerSecond = 10;
constexpr int kFrameWidth = 64, kFrameHeight = 48;
constexpr int kSampleRate = 44100;

// One stream, a packet to a page.
class Pages {
public:
    explicit Pages(int serial) { ogg_stream_init(&mStream, serial); }
    Pages(const Pages&) = delete;
    ~Pages() { ogg_stream_clear(&mStream); }

    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&mStream, &packet);
        // The first packet finds this empty and fills it; the later ones go to the rest.
        Bytes& target = first.empty() ? first : rest;
        for (ogg_page page; ogg_stream_flush(&mStream, &page);) {
            target.insert(target.end(), page.header, page.header + page.header_len);
            target.insert(target.end(), page.body, page.body + page.body_len);
        }
    }

    Bytes first, rest;

private:
    ogg_stream_state mStream{};
};

void EncodeFrame(th_enc_ctx* encoder, bool isLate) {
    using YCbCr = std::array<uint8_t, 3>;
    constexpr YCbCr kRed{81, 90, 240}, kBlue{41, 240, 110}, kWhite{235, 128, 128};
    std::array<Bytes, 3> samples;
    th_ycbcr_buffer planes;
    for (size_t i = 0; i < samples.size(); ++i) {
        const int width = i == 0 ? kFrameWidth : kFrameWidth / 2, height = i == 0 ? kFrameHeight : kFrameHeight / 2;
        // The upper half is coloured and the lower one white. Each half has 1536 samples in the 64
        // by 48 brightness plane, and 384 in either colour plane.
        samples[i].assign(width * height / 2, (isLate ? kBlue : kRed)[i]);
        samples[i].resize(samples[i].size() * 2, kWhite[i]);
        planes[i] = {width, height, width, samples[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
}

void EncodePictures(const TestVideo& video, Pages& pages) {
    th_info info;
    th_info_init(&info);
    info.frame_width = kFrameWidth, info.frame_height = kFrameHeight;
    // The visible part leaves a margin of 2 columns at each side and of 4 rows above and below, so
    // a decoder has to crop.
    info.pic_width = 60, info.pic_height = 40, info.pic_x = 2, info.pic_y = 4;
    info.fps_numerator = kFramesPerSecond, info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment{};
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) pages.Add(packet);
    for (int frame = 0; frame < video.frames; ++frame) {
        // Of 10 frames, those from 5 on are blue; of 5 frames, those from 3 on.
        EncodeFrame(encoder, 2 * frame >= video.frames);
        th_encode_packetout(encoder, frame + 1 == video.frames, &packet);
        uint8_t notAPicture = 0xFF;
        // Replaces the contents alone, so the packet keeps its place in time. Add copies the byte
        // before it goes out of scope.
        if (frame == video.brokenFrame) packet.packet = &notAPicture, packet.bytes = 1;
        pages.Add(packet);
    }
    th_encode_free(encoder);
}

void EncodeTone(int length, Pages& pages) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, kSampleRate, 0.4f);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) pages.Add(header);

    float** channels = vorbis_analysis_buffer(&state, length);
    for (int i = 0; i < length; ++i) channels[0][i] = channels[1][i] = static_cast<float>(std::sin(i * 0.06) / 2);
    vorbis_analysis_wrote(&state, length);
    // Writing 0 samples marks the end, which lets the encoder finish its last blocks.
    vorbis_analysis_wrote(&state, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1;) {
        vorbis_analysis(&block, &packet);
        pages.Add(packet);
    }
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
}

}  // namespace

Bytes TestVideo::Encode() const {
    Pages pictures(1), sound(2);
    EncodePictures(*this, pictures);
    if (hasSound) EncodeTone(frames * kSampleRate / kFramesPerSecond, sound);
    Bytes file;
    // Ogg wants the first page of every stream before any other page. Without sound, its two parts
    // are empty and add nothing.
    for (const Bytes* part : {&pictures.first, &sound.first, &pictures.rest, &sound.rest}) {
        file.insert(file.end(), part->begin(), part->end());
    }
    return file;
}

}  // namespace Testing
