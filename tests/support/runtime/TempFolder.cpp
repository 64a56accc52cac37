/*
 * Creates a uniquely named folder under the system's temporary directory, resolves names below it
 * for reading and writing, and deletes the whole tree in the destructor.
 */
#include "support/runtime/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/Error.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Testing {

using namespace Runtime;

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "orvik-XXXXXX") {
    // mkdtemp replaces the six X's inside mPath itself, so from here on mPath is the real folder's
    // name.
    if (!mkdtemp(mPath.data())) throw IoError("Cannot create " + mPath);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw for a file that cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return Files::Join(mPath, name);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    std::string path = *this / name;
    Files::CreateFolder(Files::FolderOf(path));
    Files::Writer(path, Files::Writer::Mode::Truncate).Write(content);
    return path;
}

std::string TempFolder::Read(std::string_view name) const {
    return std::string(Text::AsText(Files::ReadAll(*this / name)));
}

}  // namespace Testing
