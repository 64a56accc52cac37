// The files in a bundle. What loads is also put to use.

#include "Stage.h"
#include "Target.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Model.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/graphics/Mesh.h"
#include "platform/engine/graphics/Picture.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace std::string_literals;

constexpr const char* kSmallPng = "data/bundles/tex_bg_mask.png";

// The input is a file's name on a line of its own, and its content.
void Bundle(const std::string& input) {
    // Without a line break, npos + 1 wraps round to 0, and the whole input serves as both the name
    // and the content.
    const size_t lineEnd = input.find('\n');
    const std::string path = Text::FromUtf8(Text::AsBytes(input.substr(0, lineEnd)));
    Bytes file;
    if (Refuses([&] { file = ZipArchive::Write({{path, Text::ToBytes(input.substr(lineEnd + 1))}}); })) return;

    // Counted before loading, so that whatever the bundle and the stage add must be gone again at
    // the end.
    const int objects = Scene::ObjectCount();
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(file);
    // An input that yields no Template skips the stage, but its bundle is still unloaded and the
    // objects are still counted.
    if (const Ref<Template> loaded = bundle->LoadAsset<Template>(AssetKind::NameOf(path))) {
        Stage::Show(*loaded);
        Stage::Step(3);
    }
    bundle->Unload(true);
    Stage::Clear();
    Expect(Scene::ObjectCount() == objects);
}

// The first line of each of these strings is the file's name, as Bundle expects it.
constexpr const char* kMaterial = R"(a.material.json
    {"shader": "Engine/Lit", "queue": 2000, "_Color": [1, 0, 0], "_Cut": 0.5})";
constexpr const char* kNavMesh = R"(a.navmesh.json
    {"origin": [0, 0, 0], "cellSize": 1, "cellHeight": 1,
     "vertices": [0, 0, 0, 0, 0, 9, 9, 0, 9, 9, 0, 0], "polygons": [[0, 1, 2], [0, 2, 3]]})";
constexpr const char* kProp = R"(a.object.json
    {"position": [0, 100, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1], "components": [
        {"type": "ParticleSystem", "rate": 10, "burst": 3, "speed": [0.5, 1], "lifetime": [0.3, 0.6]},
        {"type": "BoxCollider", "size": [1, 2, 1]}, {"type": "RigidBody"}, {"type": "Light"}]})";

Inputs BundleSeeds() {
    Inputs seeds{kMaterial, kNavMesh, kProp};
    for (const std::string path :
         {"builtin/Prefabs/ui/ui_alertbox.object.json", "builtin/Prefabs/ui/ui_view_upgrade_1.object.json",
          "builtin/Prefabs/ava/ava_default_states.animator.json", "builtin/Sprites/rounded.sprite.json",
          "builtin/Shaders/Engine/Unlit.shader", "bundles/wav_click/wav_click.wav"}) {
        // The name becomes "a" and all that follows the first dot, so that a double ending
        // survives: ui_alertbox.object.json turns into a.object.json, and wav_click.wav into
        // a.wav.
        seeds.push_back("a" + path.substr(path.find('.')) + "\n" + SourceFile("data/" + path));
    }
    return seeds;
}

const Register kBundles({"bundles", 300, BundleSeeds, Bundle});

// A picture that can be decoded must come back unchanged from a PNG of it, whatever format it came
// in. This is limited to 16,384 pixels, such as 128 x 128, to save time; larger ones are only
// decoded.
void Pictures(const std::string& file) {
    constexpr size_t kQuickToEncode = 1 << 14;
    Picture picture;
    if (Refuses([&] { picture = Picture::Decode(Text::AsBytes(file)); })) return;
    if (picture.Pixels().size() <= kQuickToEncode) Expect(Picture::Decode(picture.EncodePng()) == picture);
}

// Eight grey pixels a side, with the shortest tables that there can be.
std::string SmallJpeg() {
    const auto codes = [](char table) { return "\xFF\xC4\0\x14"s + table + '\1' + std::string(16, '\0'); };
    // The s suffix keeps the whole literal. Without it, the text would end at the first zero byte.
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08\0\x08\0\x08\1\1\x11\0"s +
           codes('\0') + codes('\x10') + "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;
}

Inputs PictureSeeds() {
    // The JPEG is put together by hand, so this makes sure that it decodes. A broken seed would
    // only exercise the refusal of files.
    Expect(Picture::Decode(Text::AsBytes(SmallJpeg())).Width() == 8);
    return {SourceFile(kSmallPng), SourceFile("data/builtin/Sprites/rounded_picture.png"), SmallJpeg()};
}

const Register kPictures({"pictures", 2'000, PictureSeeds, Pictures});

// A file from its JSON and its binary data, with a zero byte between the two. So either can change its length.
Bytes Glb(const std::string& parts) {
    // The low four bytes of the number in the machine's own order. The format wants them
    // little-endian, so this relies on a little-endian machine: 300 gives 2C 01 00 00.
    const auto length = [](size_t bytes) { return std::string(reinterpret_cast<const char*>(&bytes), 4); };
    // Without a zero byte, all of the input is JSON and the binary part is empty. The second min
    // keeps substr from throwing for a start past the end.
    const size_t zero = std::min(parts.find('\0'), parts.size());
    const std::string json = parts.substr(0, zero), binary = parts.substr(std::min(zero + 1, parts.size()));
    // The lengths come from the parts as they are, so a changed part still gets a matching header.
    // For 100 bytes of JSON and 20 of binary data, the chunks take 8 + 100 + 8 + 20 = 136 bytes,
    // and the file 148 with its 12-byte header.
    const std::string chunks = length(json.size()) + "JSON" + json + length(binary.size()) + "BIN\0"s + binary;
    return Text::ToBytes("glTF\2\0\0\0"s + length(12 + chunks.size()) + chunks);
}

// Shows the model, checks that no index of a mesh points past its vertices, and runs the animation
// for two steps. Of several clips the last one is played.
void Play(const Model& model) {
    auto& animation = Stage::Show(model).AddComponent<Animation>();
    for (const Ref<Asset>& part : model.Parts()) {
        if (auto* clip = As<AnimationClip>(part)) animation.clip = clip;
        if (const auto* mesh = As<Mesh>(part)) {
            for (const uint32_t index : mesh->Indices()) Expect(index < mesh->Vertices().size());
        }
    }
    animation.Play();
    Stage::Step(2);
    Stage::Clear();
}

void Models(const std::string& input) {
    // An input that already starts with the magic is read as it stands, so that damaged headers
    // and lengths are tried too. Others are wrapped by Glb, which lets changes reach the JSON and
    // the data behind a valid header.
    const Bytes file = input.starts_with("glTF") ? Text::ToBytes(input) : Glb(input);
    Ref<Model> model;
    if (!Refuses([&] { model = Model::Read(file, "model"); })) Play(*model);
}

// A skinned, textured triangle with a clip. Its lists of numbers lie over each other.
constexpr const char* kTriangle = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "a", "children": [1, 2], "translation": [0, 1, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]},
        {"name": "b", "mesh": 0, "skin": 0}, {"mesh": 0, "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]}],
    "meshes": [{"primitives": [
        {"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 1}, "indices": 2, "material": 0}]}],
    "skins": [{"joints": [0, 0], "inverseBindMatrices": 3}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": 0}},
        "extras": {"shader": "Engine/Lit"}}],
    "textures": [{"source": 0, "sampler": 0}], "samplers": [{}], "images": [{"bufferView": 2}],
    "animations": [{"channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],
        "samplers": [{"input": 4, "output": 1, "interpolation": "LINEAR"}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "byteOffset": 0},
        {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4", "normalized": true},
        {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"},
        {"bufferView": 3, "componentType": 5126, "count": 2, "type": "MAT4"},
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 64, "byteStride": 4},
        {"buffer": 0, "byteOffset": 128, "byteLength": 12}, {"buffer": 0, "byteOffset": 140, "byteLength": 69},
        {"buffer": 0, "byteLength": 128}]})";

Inputs ModelSeeds() {
    constexpr std::array<float, 16> kNumbers{0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1};
    const std::string numbers(reinterpret_cast<const char*>(kNumbers.data()), sizeof kNumbers);
    // The layout that the bufferViews of kTriangle describe: 64 bytes of numbers twice, 12 bytes
    // at offset 128, and the picture from 140 on. A change of any part, the picture file included,
    // has to be followed by the offsets and lengths there.
    const std::string binary = numbers + numbers + "\0\1\2\0\xFF\0\0\0\0\xFF\0\0"s + SourceFile(kSmallPng);
    // The JSON holds no zero byte of its own, so Glb divides the parts at this one.
    const std::string parts = kTriangle + "\0"s + binary;
    // One seed for each way through Models: the loose parts and the finished file.
    return {parts, std::string(Text::AsText(Glb(parts)))};
}

const Register kModels({"models", 300, ModelSeeds, Models});

}  // namespace
}  // namespace Fuzz
