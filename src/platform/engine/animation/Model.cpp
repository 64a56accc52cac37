/*
 * Builds a Model from a .glb file: textures, materials, a tree of objects, renderers with their
 * meshes, and animation clips. ModelReader goes in that order because each step looks up earlier
 * results by their index in the file. Bones and track paths need the objects of the whole scene,
 * so renderers and clips wait until all nodes are placed. Positions, normals, rotations, matrices
 * and keys are mirrored in x on the way, and they must all agree or skins and clips would not
 * match the objects.
 */
#include "platform/engine/animation/Model.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/GltfFile.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Engine {
namespace {

const AssetKind kModelKind(".glb", [](const AssetFile& file) -> Ref<Asset> {
    return file.Blame([&] { return Model::Read(file.bytes, file.name); });
});

// glTF is right-handed. Turning x round keeps a model upright and facing forward.
constexpr Vector4 kMirrorPoint{-1, 1, 1, 1};
// In the order x, y, z, w. A mirror in x keeps the sense of a turn about x and reverses those
// about y and z: (0, 0.7, 0, 0.7) becomes (0, -0.7, 0, 0.7).
constexpr Vector4 kMirrorRotation{1, -1, -1, 1};

// The mirror is its own inverse, so applying it on both sides changes the space that the matrix
// takes points from as well as the one it takes them to. A shift of (2, 0, 0) becomes (-2, 0, 0),
// and the determinant keeps its sign.
Matrix Mirrored(const Matrix& matrix) {
    const Matrix mirror = Compose({}, {}, kMirrorPoint);
    return mirror * matrix * mirror;
}

// glTF's colours are linear; the engine's are as the screen shows them.
Color ScreenColor(Vector4 linear) {
    // Negative input is cut to 0 first, since a fractional power of it would be NaN. A linear 0.5
    // is shown as about 0.73; alpha is no colour and stays as it is.
    const Vector3 shown = glm::pow(glm::max(Vector3(linear), 0.f), Vector3(1 / 2.2f));
    return {shown.r, shown.g, shown.b, linear.a};
}

// The parser leaves a list empty when the file lacks the property, so `fill` is the property's
// default. Numbers after the fourth are ignored.
Vector4 VectorOf(const std::vector<double>& numbers, Vector4 fill) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        fill[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fill;
}

void PlaceByMatrix(Transform& transform, const Matrix& matrix) {
    // The columns of the upper 3x3 part are the turned axes times their scales, so their lengths
    // are the scales. Lengths lose the sign: a negative determinant means that an axis is flipped.
    // The flip goes to x because the rotation is made from z and y alone.
    Vector3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    if (glm::determinant(matrix) < 0) scale.x = -scale.x;
    transform.SetLocalPosition(matrix[3]);
    transform.SetLocalRotation(LookRotation(matrix[2] / scale.z, matrix[1] / scale.y));
    transform.SetLocalScale(scale);
}

void Place(Transform& transform, const tinygltf::Node& node) {
    // A matrix, where the node has one, replaces the three separate properties.
    if (node.matrix.size() == 16) return PlaceByMatrix(transform, Mirrored(glm::make_mat4(node.matrix.data())));
    const Vector4 rotation = VectorOf(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    transform.SetLocalPosition(VectorOf(node.translation, {}) * kMirrorPoint);
    transform.SetLocalRotation({rotation.w, rotation.x, rotation.y, rotation.z});
    // Not mirrored, since the mirrors on either side of a scale cancel out.
    transform.SetLocalScale(VectorOf(node.scale, Vector4(1)));
}

// The bound leaves room to square a number in a float.
bool HasSoundPlace(const tinygltf::Node& node) {
    // The square of 1e18 is 1e36, and three of those still add up to less than a float's limit of
    // about 3.4e38. NaN fails the comparison and is refused too.
    const auto fits = [](double number) { return std::abs(number) < 1e18; };
    return std::ranges::all_of(std::array{&node.matrix, &node.translation, &node.rotation, &node.scale},
                               [&](const auto* numbers) { return std::ranges::all_of(*numbers, fits); });
}

// Clips and templates find objects by their paths.
std::string UniqueName(std::string name, int node, Transform& parent) {
    // A slash separates the names in a path, so a name must not hold one. A second "arm" below the
    // same parent, at node 7, becomes "arm_7".
    std::ranges::replace(name, '/', '_');
    while (parent.Find(name)) name += fmt::format("_{}", node);
    return name;
}

// The primitives of one mesh, end to end.
struct Geometry {
    std::vector<Vertex> vertices;
    // One for each vertex, in the same order.
    std::vector<BoneWeights> weights;
    std::vector<uint32_t> indices;
    // One range of `indices` for each primitive, in the order in which MaterialsOf lists the
    // materials.
    std::vector<IndexRange> parts;
};

}  // namespace

class ModelReader {
public:
    // The number of nodes comes from mFile, which must therefore stay declared before mObjects.
    ModelReader(const Bytes& file, Model& model) : mFile(file), mModel(model), mObjects(mFile.nodes.size()) {}

    void Read() {
        for (const tinygltf::Texture& texture : mFile.textures) mTextures.push_back(ReadTexture(texture));
        for (const tinygltf::Material& material : mFile.materials) mMaterials.push_back(ReadMaterial(material));
        // The default scene is -1 when the file names none, and then the first one is taken. Nodes
        // outside the scene get no object, so their entries in mObjects stay null.
        for (const int node : GltfFile::At(mFile.scenes, std::max(mFile.defaultScene, 0), "scene").nodes) {
            AddNode(node, mModel.Root());
        }
        // A separate pass, since a skin may name joints that come later in the tree than its mesh.
        for (size_t i = 0; i < mObjects.size(); ++i) {
            if (mObjects[i] && mFile.nodes[i].mesh >= 0) AddRenderer(mFile.nodes[i], *mObjects[i]);
        }
        for (const tinygltf::Animation& animation : mFile.animations) ReadClip(animation);
    }

private:
    // Names the part and adds it to the model's parts. It is also returned, for the reader's own
    // lists by file index.
    template <class T>
    Ref<T> Keep(Ref<T> part, const std::string& name) {
        part->SetName(name);
        mModel.mParts.emplace_back(part);
        return part;
    }

    Ref<Texture2D> ReadTexture(const tinygltf::Texture& source) {
        const GltfFile::Image& image = GltfFile::At(mFile.Images(), source.source, "image");
        const auto texture = New<Texture2D>(Picture::Decode(mFile.View(image.bufferView)));
        texture->SetMipmaps(true);
        if (source.sampler >= 0) {
            const tinygltf::Sampler& sampler = GltfFile::At(mFile.samplers, source.sampler, "sampler");
            if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture->SetFilterMode(FilterMode::Point);
            // One wrap mode serves both directions, so wrapT is not read. Repeating kinds leave
            // the texture's mode as it was.
            if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) texture->SetWrapMode(TextureWrapMode::Clamp);
        }
        return Keep(texture, image.name.empty() ? source.name : image.name);
    }

    static std::string_view ShaderOf(const tinygltf::Material& source) {
        // A shader named in the extras wins over everything else, and transparency wins over
        // unlit. The result points into `source`, which has to outlive it.
        if (source.extras.Has("shader")) return source.extras.Get("shader").Get<std::string>();
        if (source.alphaMode != "OPAQUE") return ShaderName::kTransparent;
        return source.extensions.contains("KHR_materials_unlit") ? ShaderName::kUnlit : ShaderName::kLit;
    }

    Ref<Material> ReadMaterial(const tinygltf::Material& source) {
        // A copy, so that the colour and texture set below do not change the shared default.
        const auto material = Material::Default(ShaderOf(source)).Copy();
        material->SetMainColor(ScreenColor(VectorOf(source.pbrMetallicRoughness.baseColorFactor, Vector4(1))));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material->SetMainTexture(GltfFile::At(mTextures, texture, "texture"));
        return Keep(material, source.name);
    }

    void AddNode(int index, SceneObject& parent) {
        const tinygltf::Node& node = GltfFile::At(mFile.nodes, index, "node");
        // Also ends loops: a node that is its own descendant comes back here with its object
        // already set, instead of recursing for ever. That is why mObjects is filled in before the
        // children are visited.
        if (mObjects[index]) throw FormatError(fmt::format("node {} has more than one parent", index));
        if (!HasSoundPlace(node)) throw FormatError(fmt::format("the place of node {} is out of range", index));
        SceneObject& object = mModel.AddObject(UniqueName(node.name, index, parent.transform()), parent);
        mObjects[index] = &object;
        Place(object.transform(), node);
        for (const int child : node.children) AddNode(child, object);
    }

    void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
        const tinygltf::Mesh& source = GltfFile::At(mFile.meshes, node.mesh, "mesh");
        const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &GltfFile::At(mFile.skins, node.skin, "skin");
        // The bind poses are part of the mesh, so one mesh under two skins has to be read twice.
        // Nodes that share both mesh and skin share the result.
        Ref<Mesh>& mesh = mMeshes[{node.mesh, node.skin}];
        if (!mesh) mesh = ReadMesh(source, skin);

        if (skin) {
            auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
            renderer.SetSharedMesh(mesh);
            for (const int joint : skin->joints) {
                const SceneObject* bone = GltfFile::At(mObjects, joint, "node");
                // A joint outside the scene still takes its place as null, because the vertices
                // refer to bones by their position in this list.
                renderer.bones.emplace_back(bone ? &bone->transform() : nullptr);
            }
        } else {
            object.AddComponent<MeshRenderer>().SetMesh(mesh);
        }
        object.GetComponent<Renderer>()->SetSharedMaterials(MaterialsOf(source));
    }

    std::vector<Ref<Material>> MaterialsOf(const tinygltf::Mesh& mesh) {
        std::vector<Ref<Material>> materials;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // A primitive without a material gets a lit copy of its own.
            materials.push_back(primitive.material < 0 ? Keep(Material::Default(ShaderName::kLit).Copy(), "")
                                                       : GltfFile::At(mMaterials, primitive.material, "material"));
        }
        return materials;
    }

    Ref<Mesh> ReadMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) {
        Geometry all;
        for (const tinygltf::Primitive& primitive : source.primitives) Append(primitive, all);
        const auto mesh = New<Mesh>(all.vertices, all.indices);
        mesh->SetSubMeshes(all.parts);
        const auto hasNormals = [](const tinygltf::Primitive& part) { return part.attributes.contains("NORMAL"); };
        // One primitive without normals is enough to have them worked out anew for the whole mesh.
        if (!std::ranges::all_of(source.primitives, hasNormals)) mesh->RecalculateNormals();
        if (skin) mesh->SetSkin(std::move(all.weights), BindPoses(*skin));
        return Keep(mesh, source.name);
    }

    std::vector<Matrix> BindPoses(const tinygltf::Skin& skin) const {
        // Without matrices in the file, each joint gets the identity.
        if (skin.inverseBindMatrices < 0) return {skin.joints.size(), Matrix(1)};
        std::vector<Matrix> poses = mFile.Matrices(skin.inverseBindMatrices);
        for (Matrix& pose : poses) pose = Mirrored(pose);
        return poses;
    }

    void Append(const tinygltf::Primitive& primitive, Geometry& all) const {
        const auto position = primitive.attributes.find("POSITION");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || position == primitive.attributes.end())
            throw FormatError("a mesh is not made of triangles");
        const std::vector<Vector4> positions = mFile.Vectors(position->second);
        // A missing attribute gives `fill` for each vertex; one that is present must have as many
        // elements as there are positions. The fill also completes short elements, so a colour of
        // three components gets an alpha of 1.
        const auto attribute = [&](const char* name, Vector4 fill) {
            const auto found = primitive.attributes.find(name);
            auto values = found == primitive.attributes.end() ? std::vector(positions.size(), fill)
                                                              : mFile.Vectors(found->second, fill);
            if (values.size() != positions.size()) throw FormatError(fmt::format("not every vertex has a {}", name));
            return values;
        };
        const auto normals = attribute("NORMAL", {}), uvs = attribute("TEXCOORD_0", {});
        const auto colors = attribute("COLOR_0", Vector4(1));
        const auto joints = attribute("JOINTS_0", {}), weights = attribute("WEIGHTS_0", {});

        // Has to come before the vertices are added, since it takes their present number as the
        // index of this primitive's first vertex.
        AppendTriangles(primitive, positions.size(), all);
        for (size_t i = 0; i < positions.size(); ++i) {
            // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
            all.vertices.push_back({positions[i] * kMirrorPoint,
                                    {uvs[i].x, 1 - uvs[i].y},
                                    ScreenColor(colors[i]),
                                    normals[i] * kMirrorPoint});
            BoneWeights& pulls = all.weights.emplace_back();
            for (int k = 0; k < 4; ++k) {
                pulls.bones[k] = ToInt<uint16_t>(joints[i][k]);
                pulls.weights[k] = weights[i][k];
            }
        }
    }

    void AppendTriangles(const tinygltf::Primitive& primitive, size_t vertexCount, Geometry& all) const {
        // A primitive without indices uses its vertices in turn: 0, 1, 2 and so on.
        std::vector<uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = mFile.Indices(primitive.indices);
        // There is at least one index here, as Read refuses empty accessors; `max` needs that.
        if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertexCount)
            throw FormatError("a mesh's indices do not fit its vertices");

        all.parts.push_back({static_cast<uint32_t>(all.indices.size()), static_cast<uint32_t>(indices.size())});
        // A primitive's indices count from its own first vertex. After a primitive of 4 vertices,
        // the triangle (0, 1, 2) is stored as (4, 6, 5).
        const auto first = static_cast<uint32_t>(all.vertices.size());
        for (size_t i = 0; i < indices.size(); i += 3) {
            // The mirror has turned the triangle over.
            for (const size_t corner : {i, i + 2, i + 1}) all.indices.push_back(first + indices[corner]);
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        using enum AnimationTrack::Property;
        static const std::map<std::string, AnimationTrack::Property> kProperties{
            {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};
        std::vector<AnimationTrack> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = kProperties.find(channel.target_path);
            // Skips channels that move something other than the three properties, and those whose
            // node is not in the scene.
            if (property == kProperties.end() || !GltfFile::At(mObjects, channel.target_node, "node")) continue;
            tracks.push_back({PathOf(mObjects[channel.target_node]->transform()), property->second});
            ReadKeys(GltfFile::At(animation.samplers, channel.sampler, "sampler"), tracks.back());
        }
        // The clip's constructor checks the keys, so tracks with unequal numbers of times and
        // values fail here.
        mModel.mParts.emplace_back(New<AnimationClip>(animation.name, std::move(tracks)));
    }

    void ReadKeys(const tinygltf::AnimationSampler& sampler, AnimationTrack& track) const {
        using enum AnimationTrack::Property;
        track.isStepped = sampler.interpolation == "STEP";
        for (const Vector4& time : mFile.Vectors(sampler.input)) track.times.push_back(time.x);
        const Vector4 mirror = track.property == Position   ? kMirrorPoint
                               : track.property == Rotation ? kMirrorRotation
                                                            : Vector4(1);
        // A spline's key lies between its two tangents, which are left out.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vector4> values = mFile.Vectors(sampler.output);
        // For a spline, 3 / 2 = 1 starts at the first key's value and goes on to 4, 7 and so on.
        // Otherwise 1 / 2 = 0 and each value is taken.
        for (size_t i = perKey / 2; i < values.size(); i += perKey) track.values.push_back(values[i] * mirror);
    }

    static std::string PathOf(const Transform& node) {
        // Stops below the model's root, whose name is left out: "leg" under "hips" gives
        // "hips/leg". The root itself must not be passed, as it has no parent.
        return node.Parent()->Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
    }

    const GltfFile mFile;
    Model& mModel;
    // By node; null for one that is not in the scene.
    std::vector<SceneObject*> mObjects;
    std::vector<Ref<Texture2D>> mTextures;
    std::vector<Ref<Material>> mMaterials;
    // By mesh and skin.
    std::map<std::pair<int, int>, Ref<Mesh>> mMeshes;
};

// The reader looks into the caller's bytes and is gone before this returns, so `file` is needed
// only during the call. A RangeError becomes a FormatError, so that a number out of range is
// reported like other faults of the file.
Ref<Model> Model::Read(const Bytes& file, const std::string& name) {
    Ref<Model> model = New<Model>(name);
    try {
        ModelReader(file, *model).Read();
    } catch (const RangeError& error) {
        throw FormatError(error.what());
    }
    return model;
}

}  // namespace Engine
