#pragma once

#include <cstdint>
#include <span>
#include <string>

// For telling files apart. Neither stands up to someone who wants to fool it.
namespace Runtime::Checksums {

uint32_t Crc32(std::span<const uint8_t> bytes);
// In lower-case hexadecimal.
std::string Md5(std::span<const uint8_t> bytes);

}  // namespace Runtime::Checksums
