#pragma once

#include <string>
#include <vector>

namespace Testing {

struct ZipEntry {
    enum Kind { Deflated, Stored, Link };

    std::string name;
    std::string content;
    Kind kind = Deflated;
};

// Writes the entries as they are, however unsafe their names. Gives `path`.
std::string WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);

}  // namespace Testing
