#include "platform/runtime/Checksums.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace Runtime::Checksums {
namespace {

static_assert(std::endian::native == std::endian::little);

using Md5State = std::array<uint32_t, 4>;
constexpr size_t kBlockSize = 64;

void Digest(Md5State& state, const uint8_t* block) {
    constexpr std::array kShifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    std::array<uint32_t, 16> words{};
    std::memcpy(words.data(), block, kBlockSize);

    Md5State mix = state;
    for (uint32_t i = 0; i < 64; ++i) {
        const auto [a, b, c, d] = mix;
        const uint32_t round = i / 16;
        const std::array blends{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::array places{i, 5 * i + 1, 3 * i + 5, 7 * i};
        const auto sine = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        const uint32_t sum = a + blends[round] + sine + words[places[round] % 16];
        mix = {d, b + std::rotl(sum, kShifts[round * 4 + i % 4]), b, c};
    }
    for (size_t i = 0; i < state.size(); ++i) state[i] += mix[i];
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = ~0U;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::string Md5(std::span<const uint8_t> bytes) {
    const uint64_t bits = bytes.size() * 8;
    std::vector<uint8_t> padded(bytes.begin(), bytes.end());
    padded.push_back(0x80);
    padded.resize((padded.size() + sizeof bits + kBlockSize - 1) / kBlockSize * kBlockSize);
    std::memcpy(&padded[padded.size() - sizeof bits], &bits, sizeof bits);

    Md5State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (size_t at = 0; at < padded.size(); at += kBlockSize) Digest(state, &padded[at]);
    const auto digest = std::bit_cast<std::array<uint8_t, 16>>(state);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Runtime::Checksums
