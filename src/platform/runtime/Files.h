#pragma once

// Files and folders. Every change that the program makes to them goes through here. Any thread may call these; what
// the system refuses is an IoError that names the path.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ValueTypes.h"

namespace Runtime::Files {

// "a/b/c.txt" has the name "c.txt" and the folder "a/b".
std::string NameOf(std::string_view path);
std::string FolderOf(std::string_view path);
// With exactly one slash between the two.
std::string Join(std::string_view folder, std::string_view name);
// For a name that comes from outside. It may lead into sub-folders, but is refused when it is absolute or holds a
// ".." step, a backslash or a zero byte.
std::string JoinInside(std::string_view folder, std::string_view name);

// False for a folder.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
int64_t SizeOf(const std::string& path);

// Only a file: a folder, a device or a pipe is refused.
Bytes ReadAll(const std::string& path);
// Decoded as Text::Decode does.
std::string ReadText(const std::string& path);

// The names of what lies directly in the folder, in byte order.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);
// The paths, from the folder, of all files below it, in byte order.
std::vector<std::string> ListTree(const std::string& folder);

// Whatever happens meanwhile, the path holds the whole old content or the whole new one. The folder must exist.
void Replace(const std::string& path, std::span<const uint8_t> content);
void Replace(const std::string& path, std::string_view content);
// Both replace a file at `to` in the same way.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);

// Returns when the disk has the file's content, or the folder's names.
void Flush(const std::string& path);

// Also makes the missing parents.
void CreateFolder(const std::string& path);
// What is not there counts as removed. A folder goes with all that it holds.
void Remove(const std::string& path);
void RemoveFolder(const std::string& path);

// A file that grows piece by piece, such as a log or a download. Nothing is buffered in the process.
class Writer {
public:
    enum class Mode { Truncate, Append };

    Writer(std::string path, Mode mode);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    void Write(std::span<const uint8_t> bytes);
    void Write(std::string_view text);
    // Empties the file.
    void Restart();
    // Returns when the disk has what was written.
    void Flush();

private:
    std::string mPath;
    int mDescriptor;
};

// `watcher` is called before each single change, on the thread that makes it, and may throw or end the process: that
// is how to find out what a full disk or a kill would leave behind. Null ends the watch.
void WatchChanges(void (*watcher)(const std::string& path));

}  // namespace Runtime::Files
