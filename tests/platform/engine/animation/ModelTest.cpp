/*
 * Reads binary glTF models, some built here and some cut or garbled, and checks what comes out of
 * them or how they are refused. TriangleFile packs the JSON text and its data into one file, and
 * can swap one piece of the text to plant a fault. A model's Root is a template, and the tests
 * look at the objects instantiated from it.
 */
#include "platform/engine/animation/Model.h"

#include <random>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"
#include "platform/engine/graphics/Texture2D.h"
#include "platform/runtime/Files.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// One textured triangle that faces +z, in glTF's own terms, under a parent that is turned a quarter to its left.
constexpr std::string_view kTriangle = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "a/b", "children": [1, 2], "matrix": [0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 1, 2, 3, 1]},
              {"name": "twin", "mesh": 0}, {"name": "twin"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}], "images": [{"bufferView": 1}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC2"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36, "byteStride": 12}, {"buffer": 0, "byteOffset": 36, "byteLength": 200}],
    "buffers": [{"byteLength": 236}]})";

void Append(Bytes& bytes, const void* data, size_t size) {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
}

// Only the first match is replaced, and there must be one, or replace throws on the position that
// find gives back. With no arguments nothing changes, as the empty text is found at 0 and replaced
// by itself.
Bytes TriangleFile(std::string_view replace = "", std::string_view with = "") {
    std::string json(kTriangle);
    json.replace(json.find(replace), replace.size(), with);
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    Bytes binary = Picture(2, 3).EncodePng(), file;
    // The picture is filled up with zeros to the 200 bytes of buffer view 1; with the 36 bytes of
    // corners they make the buffer's 236.
    binary.resize(200);
    const auto jsonSize = static_cast<uint32_t>(json.size());
    // The 28 in the total size is the file's header of 12 bytes and two chunk headers of 8.
    const uint32_t head[] = {0x46546C67, 2, 28 + jsonSize + 236, jsonSize, 0x4E4F534A}, middle[] = {236, 0x4E4942};
    Append(file, head, sizeof head);
    Append(file, json.data(), json.size());
    Append(file, middle, sizeof middle);
    Append(file, corners, sizeof corners);
    Append(file, binary.data(), binary.size());
    return file;
}

using Models = EngineTest;

TEST_F(Models, AreMirroredIntoTheEnginesSpace) {
    Transform& root = Model::Read(TriangleFile(), "triangle")->Root().Instantiate().transform();
    // A slash would split the path that Find follows, so it turns into an underscore, and the
    // second twin gets a number to be told apart.
    EXPECT_NE(root.Find("a_b/twin_2"), nullptr);
    const MeshRenderer& renderer = *Require(root.Find("a_b/twin")).GetComponent<MeshRenderer>();
    const Vertex corner = renderer.GetMesh()->Vertices()[1];
    // The node's matrix takes (1, 0, 0) to (0, 0, -2) + (1, 2, 3) = (1, 2, 1), and mirroring x
    // makes that (-1, 2, 1).
    EXPECT_THAT(renderer.transform().TransformPoint(corner.position), IsNear(Vector3(-1, 2, 1)));
    EXPECT_THAT(corner.normal, IsNear(kForward));
    // Both accessors read the same floats, so this corner's uv is (1, 0) in the file, and v is
    // flipped to 1.
    EXPECT_THAT(corner.uv, IsNear(Vector2(1, 1)));
    EXPECT_EQ(renderer.SharedMaterial()->MainTexture()->Height(), 3);
}

TEST_F(Models, WithAFaultAreRefusedClearly) {
    // Each row is a text to find, its replacement and a part of the expected message. The huge
    // count times 12 bytes is 2^64 + 8, so an unchecked 64-bit product would shrink to 8 and seem
    // to fit.
    const std::array<const char*, 3> cases[] = {
        {R"("count": 3)", R"("count": 4)", "accessor 0 overruns"},
        {R"("count": 3)", R"("count": 1537228672809129302)", "accessor 0 overruns"},
        {R"("count": 3, "type": "VEC2")", R"("count": 2, "type": "VEC2")", "not every vertex has a TEXCOORD_0"},
        {R"("byteLength": 200)", R"("byteLength": 201)", "buffer view 1 overruns"},
        {R"("children": [1, 2])", R"("children": [1, 0])", "more than one parent"},
        {R"("mesh": 0)", R"("scale": [1, 1e300, 1])", "the place of node 1 is out of range"},
        {R"("mesh": 0)", R"("mesh": 0, "skin": 7)", "there is no skin 7"},
        {R"("material": 0)", R"("indices": 1)", "wrong kind of elements"},
        {R"("material": 0)", R"("indices": 9)", "accessor"},
        {R"({"bufferView": 1})", R"({"bufferView": 3e38})", "there is no buffer view 2147483647"},
        {R"({"bufferView": 1})", R"({"uri": "/etc/passwd"})", "outside the model's file"},
        {R"("byteLength": 236)", R"("uri": "/etc/passwd")", "outside the model's file"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Model::Read(TriangleFile(fault[0], fault[1]), "broken"); }, FailsWith(fault[2]));
    }
}

TEST_F(Models, ThatAreCutOrGarbledFailOrPlayButNeverCrash) {
    const Bytes whole = Files::ReadAll(SourcePath("data/builtin/Prefabs/ava/ava_default_model.glb"));
    for (const size_t size : {size_t{0}, size_t{11}, size_t{500}, whole.size() - 1}) {
        EXPECT_THROW(Model::Read(Bytes(whole.begin(), whole.begin() + size), "cut"), FormatError);
    }
    std::mt19937 random(1);
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        Bytes file = whole;
        // A new digit is 1 to 9 and never 0, since JSON allows no leading zeros. The fixed seed
        // garbles the same bytes in each run.
        for (uint8_t& byte : file) {
            // Digits for digits keep the table of contents well-formed.
            if (std::isdigit(byte) && random() % 1000 == 0) byte = '1' + random() % 9;
        }
        // A garbled file may be played or refused, but any other exception fails the test. Baking
        // puts the skin's data to use, where wrong numbers would do their harm.
        try {
            Mesh baked;
            SceneObject& object = Model::Read(file, "garbled")->Root().Instantiate();
            for (auto& skin : object.GetComponentsInChildren<SkinnedMeshRenderer>()) skin->BakeMesh(baked);
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(Models, StandInATemplateThatReachesTheirBones) {
    // The root's bone path leads into a child that comes from another asset, so it can be followed
    // only with the model in place.
    const Ref<Template> hero = ReadTemplate(R"({
        "components": [{"type": "SkinnedMeshRenderer", "bones": [{"object": "model/hips/chest/head/top"}]}],
        "children": [{"name": "model", "layer": 9, "model": {"asset": "ava_default_model"},
                      "components": [{"type": "Animator", "controller": {"asset": "ava_default_states"}}]}]})");
    SceneObject &runner = hero->Root().Instantiate(), &bystander = hero->Root().Instantiate();
    EXPECT_THAT(runner.GetComponent<SkinnedMeshRenderer>()->bones[0]->Position(), IsNear(Vector3(0, 1.84f, 0)));
    const auto bodyOf = [](SceneObject& avatar) {
        return avatar.transform().Find("model/body")->GetComponent<Renderer>();
    };
    EXPECT_EQ(bodyOf(runner)->sceneObject().Layer(), 9);

    runner.GetComponentInChildren<Animator>()->Play("run", 0.2f);
    Step();
    // Both avatars come from one template, so the gap shows that playing a state on one does not
    // move the body of the other along.
    EXPECT_LT(bodyOf(runner)->GetBounds().Min().z, bodyOf(bystander)->GetBounds().Min().z - 0.1f);
}

}  // namespace
}  // namespace Engine
