#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct zip;

namespace RoReve {

// A zip file that is open for reading, for one thread. Throws Failure.
class Archive {
public:
    explicit Archive(const std::string& path);

    uint64_t Count() const;
    std::string NameOf(uint64_t entry) const;
    bool IsLink(uint64_t entry) const;
    uint64_t Find(const std::string& name) const;

    // Leaves a file at `path` alone unless the entry comes out whole and with the right checksum.
    void Extract(uint64_t entry, const std::string& path) const;

private:
    void Unpack(uint64_t entry, const std::string& path) const;

    std::unique_ptr<zip, void (*)(zip*)> mZip;
};

}  // namespace RoReve
