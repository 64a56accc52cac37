#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/ValueTypes.h"

struct zip;

namespace Engine {

// Files in memory, by their paths.
using FileTree = std::map<std::string, Runtime::Bytes>;

// A zip file that is open for reading, for one thread. Whatever is cut or garbled is a FormatError that names it; a
// file that cannot be opened or read is an IoError that names it and says why.
class ZipArchive : public Runtime::Object {
public:
    enum class Compression { Stored, Deflated };

    explicit ZipArchive(const std::string& path);
    ZipArchive(std::string name, Runtime::Bytes content);

    // The same files always give the same bytes.
    static Runtime::Bytes Write(const FileTree& files, Compression compression = Compression::Stored);

    const std::string& Name() const { return mName; }
    // Of the files; folders are left out.
    std::vector<std::string> Paths() const;
    Runtime::Bytes Read(const std::string& path) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    std::string mName;
    Runtime::Bytes mContent;
    std::unique_ptr<zip, Closer> mZip;
};

}  // namespace Engine
