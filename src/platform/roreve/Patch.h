#pragma once

// A patch, with its numbers little-endian:
//
//   4 bytes   "RRP1"
//   4 bytes   the low half of the hash of all that follows
//   8 bytes   the hash of the old file
//   8 bytes   the hash of the new file
//   the rest  the new file as one zstd frame, with the old file as its prefix
//
// Hashes are 64-bit XXH3. They find accidents, not attacks.

#include "platform/runtime/ValueTypes.h"

namespace RoReve {

Runtime::Bytes MakePatch(const Runtime::Bytes& oldFile, const Runtime::Bytes& newFile);
// Gives the new file, or throws Failure.
Runtime::Bytes ApplyPatch(const Runtime::Bytes& oldFile, const Runtime::Bytes& patch);

}  // namespace RoReve
