/*
 * Makes and applies patches: zstd compresses the new file with the old one as its prefix, so what
 * both share costs little. MakePatch puts a header with the hashes of both files before the frame.
 * ApplyPatch checks the patch, then the old file, then unpacks and compares the result with the
 * new file's hash.
 */
#include "platform/roreve/Patch.h"

#include <xxhash.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "platform/roreve/Failure.h"

namespace RoReve {
namespace {

using Runtime::Bytes;
using View = std::span<const uint8_t>;

constexpr uint32_t kMagic = 0x31'50'52'52;
constexpr int kLevel = 19;
// The upper bound is also the decoder's limit, so it takes each window that Compress may choose;
// zstd by itself stops at 27.
constexpr int kLeastWindowLog = 10, kMostWindowLog = 30;

struct Header {
    uint32_t magic;
    uint32_t checksum;
    uint64_t oldHash;
    uint64_t newHash;
};
// The struct is copied to and from the patch as it lies in memory, so padding or another byte
// order would change the format.
static_assert(sizeof(Header) == 24 && std::endian::native == std::endian::little);

uint64_t Hash(View bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

uint32_t Checksum(View patch) {
    // Starts at byte 8, behind the magic and the checksum itself.
    return static_cast<uint32_t>(Hash(patch.subspan(offsetof(Header, oldHash))));
}

[[noreturn]] void ThrowDamaged() {
    throw Failure(ROREVE_BAD_PATCH, "The patch is damaged");
}

size_t Checked(size_t result) {
    if (ZSTD_isError(result)) throw Failure(ROREVE_BAD_PATCH, ZSTD_getErrorName(result));
    return result;
}

size_t Compress(View oldFile, View newFile, std::span<uint8_t> frame) {
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // The window must reach from the end of the new file back to the start of the old one.
    const auto windowLog = static_cast<int>(std::bit_width(oldFile.size() + newFile.size()));
    Checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel));
    Checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog,
                                   std::clamp(windowLog, kLeastWindowLog, kMostWindowLog)));
    Checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_enableLongDistanceMatching, 1));
    // The prefix holds for the next frame only and is not copied.
    Checked(ZSTD_CCtx_refPrefix(context.get(), oldFile.data(), oldFile.size()));
    return Checked(ZSTD_compress2(context.get(), frame.data(), frame.size(), newFile.data(), newFile.size()));
}

// Grows with what really comes out, whatever size the frame claims.
Bytes Decompress(View oldFile, View frame) {
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    Checked(ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, kMostWindowLog));
    Checked(ZSTD_DCtx_refPrefix(context.get(), oldFile.data(), oldFile.size()));
    Bytes newFile;
    ZSTD_inBuffer in{frame.data(), frame.size(), 0};
    for (bool isWhole = false; !isWhole;) {
        const size_t done = newFile.size();
        newFile.resize(done + ZSTD_DStreamOutSize());
        ZSTD_outBuffer out{newFile.data(), newFile.size(), done};
        isWhole = Checked(ZSTD_decompressStream(context.get(), &out, &in)) == 0;
        // Input used up with room left in the output means that the frame was cut short. A full
        // output may only need another round.
        if (!isWhole && in.pos == in.size && out.pos < out.size) ThrowDamaged();
        newFile.resize(out.pos);
    }
    return newFile;
}

}  // namespace

Bytes MakePatch(const Bytes& oldFile, const Bytes& newFile) {
    Bytes patch(sizeof(Header) + ZSTD_compressBound(newFile.size()));
    patch.resize(sizeof(Header) + Compress(oldFile, newFile, std::span(patch).subspan(sizeof(Header))));
    const Header header{kMagic, 0, Hash(oldFile), Hash(newFile)};
    std::memcpy(patch.data(), &header, sizeof(header));
    // The hashes have to be in place by now, since the checksum covers them.
    const uint32_t checksum = Checksum(patch);
    std::memcpy(patch.data() + offsetof(Header, checksum), &checksum, sizeof(checksum));
    return patch;
}

Bytes ApplyPatch(const Bytes& oldFile, const Bytes& patch) {
    if (patch.size() < sizeof(Header)) ThrowDamaged();
    Header header{};
    std::memcpy(&header, patch.data(), sizeof(header));
    if (header.magic != kMagic || header.checksum != Checksum(patch)) ThrowDamaged();

    const uint64_t oldHash = Hash(oldFile);
    // Comes before the test of the old hash, so patching a file that is already new gives it back
    // instead of an error.
    if (oldHash == header.newHash) return oldFile;
    if (oldHash != header.oldHash) throw Failure(ROREVE_WRONG_OLD_FILE, "The patch is for another file");
    Bytes newFile = Decompress(oldFile, std::span(patch).subspan(sizeof(Header)));
    if (Hash(newFile) != header.newHash) ThrowDamaged();
    return newFile;
}

}  // namespace RoReve
