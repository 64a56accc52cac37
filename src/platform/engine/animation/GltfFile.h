#pragma once

// For this folder's sources only.

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <span>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Error.h"

namespace Engine {

// A parsed .glb file. The parser trusts the file's indices and ranges, so they are all followed through here, where
// one that leads nowhere is a FormatError.
class GltfFile : public tinygltf::Model {
public:
    struct Image {
        std::string name;
        int bufferView;
    };

    // The bytes must outlive it.
    explicit GltfFile(const Bytes& file);

    const std::vector<Image>& Images() const { return mImages; }

    template <class T>
    static const T& At(const std::vector<T>& list, int index, std::string_view what) {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw FormatError(fmt::format("there is no {} {}", what, index));
        return list[index];
    }

    std::span<const uint8_t> View(int bufferView) const;

    // An accessor's elements, all finite. Components that it lacks are taken from `fill`.
    std::vector<Vector4> Vectors(int accessor, Vector4 fill = {}) const;
    std::vector<Matrix> Matrices(int accessor) const;
    std::vector<uint32_t> Indices(int accessor) const;

private:
    struct Numbers {
        size_t width;
        std::vector<double> all;
    };

    Numbers Read(int accessor, size_t minWidth, size_t maxWidth) const;
    void Parse(const std::string& json);

    std::span<const uint8_t> mBinary;
    std::vector<Image> mImages;
};

}  // namespace Engine
