#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

namespace Runtime::Files {
namespace {

namespace fs = std::filesystem;

std::atomic<void (*)(const std::string&)> changeWatcher = nullptr;

void BeforeChange(const std::string& path) {
    if (const auto watcher = changeWatcher.load()) watcher(path);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error = LastError()) {
    throw IoError(fmt::format("Cannot {} \"{}\": {}", action, path, error.message()));
}

template <class Iterator, class Filter>
std::vector<std::string> List(const std::string& folder, Filter isWanted) {
    const std::string prefix = Join(folder, "");
    std::vector<std::string> names;
    std::error_code error;
    for (Iterator entry(prefix, error); !error && entry != Iterator(); entry.increment(error)) {
        if (isWanted(entry->path().native())) names.push_back(entry->path().native().substr(prefix.size()));
    }
    if (error) Fail("list", folder, error);
    std::ranges::sort(names);
    return names;
}

bool Rename(const std::string& from, const std::string& to) {
    BeforeChange(to);
    return rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return fmt::format("{}/{}", Text::TrimEnd(folder, "/"), Text::TrimStart(name, "/"));
}

std::string JoinInside(std::string_view folder, std::string_view name) {
    const bool leaves = name.starts_with('/') || name.find('\\') != std::string_view::npos ||
                        name.find('\0') != std::string_view::npos || Text::Contains(fmt::format("/{}/", name), "/../");
    // Without a trace: the message says all, and a refusal would only ever point here.
    if (leaves) throw IoError(fmt::format("The name \"{}\" leads out of the folder \"{}\"", name, folder), "");
    return Join(folder, name);
}

bool Exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int64_t SizeOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) Fail("read", path);
    return status.st_size;
}

Bytes ReadAll(const std::string& path) {
    // A device could give bytes for ever, and a pipe could keep the caller waiting for ever.
    if (struct stat status{}; stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw IoError(fmt::format("Cannot read \"{}\": not a file", path));
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rbe"), fclose);
    if (!file) Fail("read", path);
    // The size is only a guess, since a file may grow meanwhile; the spare byte shows that the end was reached.
    Bytes content(static_cast<size_t>(SizeOf(path)) + 1);
    size_t size = 0;
    while ((size += fread(content.data() + size, 1, content.size() - size, file.get())) == content.size()) {
        content.resize(size * 2);
    }
    if (ferror(file.get())) Fail("read", path);
    content.resize(size);
    return content;
}

std::string ReadText(const std::string& path) {
    return Text::Decode(ReadAll(path));
}

std::vector<std::string> ListFiles(const std::string& folder) {
    return List<fs::directory_iterator>(folder, Exists);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List<fs::directory_iterator>(folder, FolderExists);
}

std::vector<std::string> ListTree(const std::string& folder) {
    return List<fs::recursive_directory_iterator>(folder, Exists);
}

void Replace(const std::string& path, std::span<const uint8_t> content) {
    // Always the same name, so that the next attempt clears away what a killed one left.
    const std::string draft = path + ".draft~";
    try {
        Writer writer(draft, Writer::Mode::Truncate);
        writer.Write(content);
        writer.Flush();
        if (!Rename(draft, path)) Fail("replace", path);
    } catch (const IoError&) {
        unlink(draft.c_str());
        throw;
    }
}

void Replace(const std::string& path, std::string_view content) {
    Replace(path, Text::AsBytes(content));
}

void Copy(const std::string& from, const std::string& to) {
    Replace(to, ReadAll(from));
}

void Move(const std::string& from, const std::string& to) {
    if (Rename(from, to)) return;
    if (const std::error_code error = LastError(); error != std::errc::cross_device_link) {
        Fail(fmt::format("move \"{}\" to", from), to, error);
    }
    Copy(from, to);
    Remove(from);
}

void Flush(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rbe"), fclose);
    // Some file systems have no way to flush a folder.
    if (!file || (fsync(fileno(file.get())) != 0 && errno != EINVAL)) Fail("write", path);
}

void CreateFolder(const std::string& path) {
    if (path.empty() || FolderExists(path)) return;
    BeforeChange(path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

void Remove(const std::string& path) {
    BeforeChange(path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void RemoveFolder(const std::string& path) {
    std::error_code ignored;
    const std::string folder(Text::TrimEnd(path, "/"));
    if (!fs::is_directory(fs::symlink_status(folder, ignored))) return Remove(folder);
    for (const std::string& name : List<fs::directory_iterator>(folder, [](const std::string&) { return true; })) {
        RemoveFolder(Join(folder, name));
    }
    BeforeChange(folder);
    if (rmdir(folder.c_str()) != 0) Fail("remove", folder);
}

Writer::Writer(std::string path, Mode mode) : mPath(std::move(path)) {
    BeforeChange(mPath);
    mDescriptor =
        open(mPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (mode == Mode::Truncate ? O_TRUNC : 0), 0666);
    if (mDescriptor < 0) Fail("write", mPath);
}

Writer::~Writer() {
    close(mDescriptor);
}

void Writer::Write(std::span<const uint8_t> bytes) {
    BeforeChange(mPath);
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(mDescriptor, bytes.data(), bytes.size()));
        if (written < 0) Fail("write", mPath);
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

void Writer::Write(std::string_view text) {
    Write(Text::AsBytes(text));
}

void Writer::Restart() {
    BeforeChange(mPath);
    if (ftruncate(mDescriptor, 0) != 0) Fail("write", mPath);
}

void Writer::Flush() {
    if (fdatasync(mDescriptor) != 0) Fail("write", mPath);
}

void WatchChanges(void (*watcher)(const std::string& path)) {
    changeWatcher = watcher;
}

}  // namespace Runtime::Files
