/*
 * Splits an Ogg file into its streams and keeps the packets of the first Theora and the first
 * Vorbis stream, still encoded. Pages are checked and sorted by serial number, and each Stream
 * joins its pages into packets. The constructor then opens both decoders once as a test and
 * discards them.
 */
#include "platform/engine/media/VideoClip.h"

#include <ogg/ogg.h>

#include <cstring>
#include <map>

#include "platform/engine/media/VideoDecoders.h"

namespace Engine {
namespace {

const AssetKind kVideoKind(".ogv", [](const AssetFile& file) -> Ref<Asset> {
    return file.Blame([&] { return New<VideoClip>(file.bytes, file.path); });
});

class Stream {
public:
    explicit Stream(int serial) { ogg_stream_init(&mState, serial); }
    Stream(const Stream&) = delete;
    ~Stream() { ogg_stream_clear(&mState); }

    void Take(ogg_page& page) {
        // Fails for a page that does not belong to this stream.
        if (ogg_stream_pagein(&mState, &page) != 0) throw FormatError("the video is garbled");
        ogg_packet packet;
        while (const int result = ogg_stream_packetout(&mState, &packet)) {
            if (result < 0) throw FormatError("a piece of the video is missing");
            // Copied, because the packet points into memory that libogg reuses for later pages.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

    bool HasEnded() { return ogg_stream_eos(&mState); }
    bool StartsWith(std::string_view mark) const {
        return !packets.empty() && packets[0].size() >= mark.size() &&
               std::memcmp(packets[0].data(), mark.data(), mark.size()) == 0;
    }

    std::vector<Bytes> packets;

private:
    ogg_stream_state mState{};
};

std::map<int, Stream> StreamsOf(const Bytes& file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // Frees the buffer on the exceptions below too.
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> clearing(&sync, ogg_sync_clear);
    const auto size = static_cast<long>(file.size());
    char* buffer = ogg_sync_buffer(&sync, size);
    if (!buffer) throw FormatError("the video is too large");
    std::ranges::copy(file, buffer);
    ogg_sync_wrote(&sync, size);

    std::map<int, Stream> streams;
    ogg_page page;
    // Zero means that no whole page is left; a negative result means that bytes had to be skipped
    // to find the next one. Skipped bytes before the first page are taken for a file of another
    // kind, later ones for damage.
    while (const int result = ogg_sync_pageout(&sync, &page)) {
        if (result < 0) throw FormatError(streams.empty() ? "not an Ogg video" : "the video is garbled");
        // Built in place, since a Stream cannot be copied. The number serves twice: as the key,
        // and as the serial that the new stream accepts.
        streams.try_emplace(ogg_page_serialno(&page), ogg_page_serialno(&page)).first->second.Take(page);
    }
    return streams;
}

}  // namespace

VideoClip::VideoClip(const Bytes& file, std::string path) : mPath(std::move(path)) {
    for (auto& [serial, stream] : StreamsOf(file)) {
        // Asked of all streams, also of those that are not used. A file cut between two pages has
        // no garbled page, and shows only by the missing end mark.
        if (!stream.HasEnded()) throw FormatError("the video is cut");
        if (mPictures.empty() && stream.StartsWith("\x80theora")) mPictures.swap(stream.packets);
        if (mSound.empty() && stream.StartsWith("\x01vorbis")) mSound.swap(stream.packets);
    }
    // Broken headers are found when the game is packed, not when it is played.
    PictureDecoder::Open(*this);
    OpenSound(*this);
}

}  // namespace Engine
