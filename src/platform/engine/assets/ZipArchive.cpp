/*
 * Reads and writes zip archives through libzip, with its sources standing for buffers in memory. A
 * Source owns one reference, and whoever hands it to an archive takes a further one, so both sides
 * can let go on their own. Write adds the files to an archive over an empty source, closes it, and
 * reads the finished bytes back from that source. Read unpacks one entry block by block.
 */
#include "platform/engine/assets/ZipArchive.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <tuple>

namespace Engine {

using namespace Runtime;

namespace {

constexpr size_t kLargestFile = size_t{1} << 30;
// 1 January 1980, the earliest that the format can hold.
constexpr uint16_t kFixedDate = (1 << 5) | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source only points to the bytes, without a copy, so they must outlive whatever reads from
// it.
Source SourceOf(const Bytes& bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

// The archive takes a reference of its own.
zip* OpenArchive(const Source& source, int flags) {
    zip* archive = zip_open_from_source(source.get(), flags, nullptr);
    if (archive) zip_source_keep(source.get());
    return archive;
}

// The content is read when the archive is closed, not here, so it must stay unchanged until then.
void Add(zip* archive, const std::string& path, const Bytes& content, int32_t method) {
    const Source source = SourceOf(content);
    const int64_t entry = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (entry < 0) throw IoError(fmt::format("{}: cannot be put into an archive: {}", path, zip_strerror(archive)));
    // Adding has handed one reference to the archive, and this makes up for the one that `source`
    // drops at the end. After a failed add the archive has taken none, hence the order.
    zip_source_keep(source.get());
    // Without a fixed date, the bytes written would depend on the time of writing.
    zip_file_set_dostime(archive, static_cast<uint64_t>(entry), 0, kFixedDate, 0);
    zip_set_file_compression(archive, static_cast<uint64_t>(entry), method, 0);
}

Bytes ContentOf(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) throw std::bad_alloc();
    Bytes content(stat.size);
    zip_source_read(source.get(), content.data(), content.size());
    zip_source_close(source.get());
    return content;
}

// The library writes nothing at all for no files.
Bytes EmptyArchive() {
    // A zip with no entries is just its end record of 22 bytes: these four, and 18 that resize
    // adds.
    Bytes endRecord{'P', 'K', 5, 6};
    endRecord.resize(22);
    return endRecord;
}

FormatError NoArchive(const std::string& name) {
    return FormatError(name + ": not a whole zip archive");
}

// Only what the file holds makes it no archive; a file that cannot be opened or read says why.
[[noreturn]] void ThrowOpenError(const std::string& name, int code) {
    zip_error_t error;
    // For a system error this also picks up errno, so nothing that could change errno may run
    // before it.
    zip_error_init_with_code(&error, code);
    const bool isSystem = zip_error_system_type(&error) == ZIP_ET_SYS;
    // Copied, since zip_error_fini frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    // These two codes do not count as system errors in libzip, so they are named apart.
    if (isSystem || code == ZIP_ER_NOENT || code == ZIP_ER_MEMORY) {
        throw IoError(fmt::format("{}: cannot be opened: {}", name, reason));
    }
    throw NoArchive(name);
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    // Closes without writing, so an archive that Write gives up halfway is dropped.
    zip_discard(archive);
}

ZipArchive::ZipArchive(const std::string& path) : mName(path) {
    int code = ZIP_ER_OK;
    mZip.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!mZip) ThrowOpenError(mName, code);
}

ZipArchive::ZipArchive(std::string name, Bytes content) : mName(std::move(name)), mContent(std::move(content)) {
    // Empty content leaves mZip null and so ends in the same error as garbled content. mContent is
    // declared before mZip, so it is destroyed after the archive that reads from it.
    if (!mContent.empty()) mZip.reset(OpenArchive(SourceOf(mContent), ZIP_RDONLY));
    if (!mZip) throw NoArchive(mName);
}

Bytes ZipArchive::Write(const FileTree& files, Compression compression) {
    if (files.empty()) return EmptyArchive();
    const Source target = SourceOf({});
    std::unique_ptr<zip, Closer> archive(OpenArchive(target, ZIP_TRUNCATE));
    if (!archive) throw std::bad_alloc();
    const int32_t method = compression == Compression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    for (const auto& [path, content] : files) Add(archive.get(), path, content, method);

    // A failed close leaves the archive open, so its message can still be read and the pointer
    // still discards it.
    if (zip_close(archive.get()) != 0) throw IoError(zip_strerror(archive.get()));
    // Closing has freed it.
    std::ignore = archive.release();
    return ContentOf(target);
}

std::vector<std::string> ZipArchive::Paths() const {
    std::vector<std::string> paths;
    for (int64_t entry = 0; entry < zip_get_num_entries(mZip.get(), 0); ++entry) {
        const char* path = zip_get_name(mZip.get(), static_cast<uint64_t>(entry), ZIP_FL_ENC_GUESS);
        // "art/" is left out and "art/a.png" is kept; an entry whose name cannot be had is
        // skipped.
        if (path && !std::string_view(path).ends_with('/')) paths.emplace_back(path);
    }
    return paths;
}

Bytes ZipArchive::Read(const std::string& path) const {
    const auto damaged = [&](const char* reason) { return FormatError(fmt::format("{}/{}: {}", mName, path, reason)); };
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(mZip.get(), path.c_str(), 0), zip_fclose);
    if (!file) throw damaged(zip_strerror(mZip.get()));

    // The size that the archive claims is not trusted.
    Bytes content;
    std::array<uint8_t, 1 << 16> block;
    // Zero ends the loop at the end of the entry; a negative count is true as well, and so reaches
    // the check below.
    while (const int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw damaged(zip_file_strerror(file.get()));
        if (content.size() > kLargestFile) throw damaged("too large");
        content.insert(content.end(), block.begin(), block.begin() + count);
    }
    return content;
}

}  // namespace Engine
