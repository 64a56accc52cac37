/*
 * Wraps a libzip handle and turns its errors into Failure. Entries are known by their index;
 * NameOf and Find lead from index to name and back. Extract unpacks into a draft beside the
 * target, and moves it there only once it is whole.
 */
#include "platform/roreve/Archive.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <cstdio>

#include "platform/roreve/Failure.h"
#include "platform/runtime/Files.h"

namespace RoReve {

using namespace Runtime;

Archive::Archive(const std::string& path) : mZip(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (mZip) return;
    // Asked only after opening has failed, to tell a missing file from an unreadable one.
    if (!Files::Exists(path)) throw Failure(ROREVE_FILE_ERROR, fmt::format("There is no archive \"{}\"", path));
    throw Failure(ROREVE_BAD_ARCHIVE, fmt::format("\"{}\" cannot be read as a zip archive", path));
}

uint64_t Archive::Count() const {
    return static_cast<uint64_t>(zip_get_num_entries(mZip.get(), 0));
}

std::string Archive::NameOf(uint64_t entry) const {
    const char* name = zip_get_name(mZip.get(), entry, ZIP_FL_ENC_GUESS);
    if (!name) throw Failure(ROREVE_BAD_ARCHIVE, zip_strerror(mZip.get()));
    return name;
}

bool Archive::IsLink(uint64_t entry) const {
    uint8_t system = 0;
    uint32_t attributes = 0;
    zip_file_get_external_attributes(mZip.get(), entry, 0, &system, &attributes);
    // Unix keeps the file mode in the upper half: 0xA1FF0000 gives 0xA1FF, which is octal 120777,
    // a link. For other systems these bits are no such mode.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

uint64_t Archive::Find(const std::string& name) const {
    const int64_t entry = zip_name_locate(mZip.get(), name.c_str(), 0);
    if (entry < 0) throw Failure(ROREVE_NO_SUCH_ENTRY, fmt::format("There is no entry \"{}\"", name));
    return static_cast<uint64_t>(entry);
}

void Archive::Extract(uint64_t entry, const std::string& path) const {
    // Unlike Files::Replace this does not wait for the disk, which thousands of files could not afford.
    const std::string draft = path + ".draft~";
    try {
        Unpack(entry, draft);
        Files::Move(draft, path);
    } catch (const Error&) {
        std::remove(draft.c_str());
        throw;
    }
}

void Archive::Unpack(uint64_t entry, const std::string& path) const {
    const auto damaged = [&](const std::string& reason) {
        return Failure(ROREVE_BAD_ARCHIVE, fmt::format("The entry \"{}\" cannot be read: {}", NameOf(entry), reason));
    };
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(mZip.get(), entry, 0), zip_fclose);
    if (!source) throw damaged(zip_strerror(mZip.get()));

    // Opened after the entry, so an entry that cannot be opened creates no file.
    Files::Writer target(path, Files::Writer::Mode::Truncate);
    std::array<uint8_t, 1 << 16> block;
    // Has to read to the very end, since the library compares the checksum there. A mismatch comes
    // as a negative count, and 0 is the end.
    while (const int64_t count = zip_fread(source.get(), block.data(), block.size())) {
        if (count < 0) throw damaged(zip_file_strerror(source.get()));
        target.Write(std::span(block).first(static_cast<size_t>(count)));
    }
}

}  // namespace RoReve
