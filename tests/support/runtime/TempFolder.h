#pragma once

#include <string>
#include <string_view>

namespace Testing {

// A fresh folder that is removed afterwards, with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Without a slash at the end.
    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view name) const;

    // Makes the folders on the way. Gives the file's path.
    std::string Write(std::string_view name, std::string_view content) const;
    // The bytes as they are, not decoded.
    std::string Read(std::string_view name) const;

private:
    std::string mPath;
};

}  // namespace Testing
