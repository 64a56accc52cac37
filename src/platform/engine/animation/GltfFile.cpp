/*
 * Splits a binary glTF file into its JSON and its binary chunk, and has tinygltf parse the JSON
 * without the buffers and images. Vectors, Matrices and Indices then fetch elements through Read,
 * which checks ranges and converts each number to a double. Read gets its bytes from View, which
 * cuts them out of the binary chunk.
 */
#include "platform/engine/animation/GltfFile.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

template <class T>
T Load(const uint8_t* at) {
    // Copied, since a number in the file need not be aligned for T.
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
double Whole(const uint8_t* at, bool isFraction) {
    const double value = Load<T>(at);
    // A signed byte of -128 gives -128 / 127, just below -1, hence the bound; 127 gives 1.
    return isFraction ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double ComponentAt(const uint8_t* at, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Whole<int8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Whole<uint8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Whole<int16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Whole<uint16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Whole<uint32_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
        default: throw FormatError("an accessor has an unknown kind of number");
    }
}

struct Chunks {
    std::string_view json;
    std::span<const uint8_t> binary;
};

std::span<const uint8_t> TakeChunk(std::span<const uint8_t>& rest) {
    constexpr size_t kHeader = 8;
    // The first four header bytes are the chunk's length; the other four are skipped. Testing the
    // size first keeps the subtraction from wrapping. With 20 bytes left, a length of 12 fits and
    // 13 does not.
    if (rest.size() < kHeader || Load<uint32_t>(rest.data()) > rest.size() - kHeader)
        throw FormatError("the model is cut");
    const std::span<const uint8_t> chunk = rest.subspan(kHeader, Load<uint32_t>(rest.data()));
    rest = rest.subspan(kHeader + chunk.size());
    return chunk;
}

Chunks Split(std::span<const uint8_t> file) {
    constexpr size_t kHeader = 12;
    if (file.size() < kHeader || std::memcmp(file.data(), "glTF\2\0\0\0", 8) != 0)
        throw FormatError("not a binary glTF 2 model");
    if (Load<uint32_t>(file.data() + 8) > file.size()) throw FormatError("the model is cut");
    std::span<const uint8_t> rest = file.subspan(kHeader);
    const std::span<const uint8_t> json = TakeChunk(rest);
    // The binary chunk may be missing; a view of one byte or more then fails in View.
    return {{reinterpret_cast<const char*>(json.data()), json.size()}, rest.empty() ? rest : TakeChunk(rest)};
}

// What comes after parsing recurses.
bool LimitDepth(int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
    // Returning false would only discard the value and let the parser go on.
    if (depth > 64) throw FormatError("the model's contents nest too deeply");
    return true;
}

}  // namespace

GltfFile::GltfFile(const Bytes& file) {
    const Chunks chunks = Split(file);
    try {
        nlohmann::json contents = nlohmann::json::parse(chunks.json, LimitDepth);
        for (const nlohmann::json& buffer : contents.value("buffers", nlohmann::json::array())) {
            // With outside buffers refused, the binary chunk is the one source of bytes, and View
            // accepts only buffer 0.
            if (buffer.contains("uri")) throw FormatError("a buffer lies outside the model's file");
        }
        for (const nlohmann::json& image : contents.value("images", nlohmann::json::array())) {
            if (!image.contains("bufferView")) throw FormatError("an image lies outside the model's file");
            mImages.push_back({image.value("name", ""), ToInt(image.at("bufferView").get<double>())});
        }
        // The parser would open any file that these name, and read any range.
        contents.erase("buffers");
        contents.erase("images");
        Parse(contents.dump());
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(error.what());
    }
    mBinary = chunks.binary;
}

void GltfFile::Parse(const std::string& json) {
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadASCIIFromString(this, &error, &warning, json.data(), json.size(), ""))
        throw FormatError("the model cannot be read: " + error.substr(0, error.find('\n')));
    if (!extensionsRequired.empty()) throw FormatError("the model needs the extension " + extensionsRequired.front());
}

std::span<const uint8_t> GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = At(bufferViews, bufferView, "buffer view");
    // Compared by subtraction, since offset plus length could wrap. Of 100 bytes, an offset of 90
    // leaves room for a length of 10 but not 11.
    if (view.buffer != 0 || view.byteOffset > mBinary.size() || view.byteLength > mBinary.size() - view.byteOffset)
        throw FormatError(fmt::format("buffer view {} overruns its buffer", bufferView));
    return mBinary.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vector4> GltfFile::Vectors(int accessor, Vector4 fill) const {
    const auto [width, numbers] = Read(accessor, 1, 4);
    std::vector<Vector4> vectors(numbers.size() / width, fill);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // With a width of 3, number 5 is component 2 of vector 1, and component 3 keeps its fill.
        vectors[i / width][static_cast<int>(i % width)] = static_cast<float>(numbers[i]);
    }
    return vectors;
}

std::vector<Matrix> GltfFile::Matrices(int accessor) const {
    const std::vector<double> numbers = Read(accessor, 16, 16).all;
    std::vector<Matrix> matrices(numbers.size() / 16);
    for (size_t i = 0; i < matrices.size(); ++i) matrices[i] = glm::make_mat4(&numbers[16 * i]);
    return matrices;
}

std::vector<uint32_t> GltfFile::Indices(int accessor) const {
    std::vector<uint32_t> indices;
    for (const double number : Read(accessor, 1, 1).all) indices.push_back(ToInt<uint32_t>(number));
    return indices;
}

GltfFile::Numbers GltfFile::Read(int index, size_t minWidth, size_t maxWidth) const {
    const tinygltf::Accessor& accessor = At(accessors, index, "accessor");
    const auto fault = [&](const char* what) { return FormatError(fmt::format("accessor {} {}", index, what)); };
    if (accessor.sparse.isSparse) throw fault("is sparse");
    // Both are -1, and so too large, for a kind that is unknown.
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A double has 8 bytes and is refused here too. A signed 32-bit integer passes and is refused
    // by ComponentAt.
    if (width < minWidth || width > maxWidth || componentSize > 4) throw fault("has the wrong kind of elements");

    const std::span<const uint8_t> bytes = View(accessor.bufferView);
    // A byteStride of 0 means that the elements are packed. View has already checked the index, so
    // bufferViews can be indexed directly.
    const size_t size = width * componentSize, stride = std::max(size, bufferViews[accessor.bufferView].byteStride);
    // Keeps `count - 1` below from wrapping, and lets callers take the greatest element without a
    // test.
    if (accessor.count == 0) throw fault("is empty");
    // The last element needs its own size, not a whole stride. In a view of 28 bytes with elements
    // of 12 and a stride of 16, (28 - 12) / 16 = 1 allows a count of 2 but not 3. Passing this
    // also bounds the allocation below by the bytes that are there.
    if (accessor.byteOffset > bytes.size() || size > bytes.size() - accessor.byteOffset ||
        accessor.count - 1 > (bytes.size() - accessor.byteOffset - size) / stride)
        throw fault("overruns its buffer view");

    Numbers numbers{width, std::vector<double>(accessor.count * width)};
    for (size_t i = 0; i < numbers.all.size(); ++i) {
        numbers.all[i] =
            ComponentAt(&bytes[accessor.byteOffset + i / width * stride + i % width * componentSize], accessor);
        if (!std::isfinite(numbers.all[i])) throw fault("holds a number that is not finite");
    }
    return numbers;
}

}  // namespace Engine
