/*
 * Writes a zip archive through libzip from entries held in memory, each deflated, stored or marked
 * as a symbolic link.
 */
#include "support/roreve/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/runtime/Error.h"

namespace Testing {

std::string WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw Runtime::IoError("Cannot create " + path);
    // libzip reads the contents only in zip_close and, given 0 as the last argument of
    // zip_source_buffer, leaves them to the caller, so `entries` must stay alive and unchanged
    // until then.
    for (const auto& [name, content, kind] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, kind == ZipEntry::Deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6);
        // The upper 16 bits hold the Unix file mode. The entry's content is then the link's
        // target.
        if (kind == ZipEntry::Link)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, uint32_t{S_IFLNK} << 16);
    }
    if (zip_close(archive) != 0) throw Runtime::IoError("Cannot write " + path);
    return path;
}

}  // namespace Testing
