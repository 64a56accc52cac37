/*
 * Builds the meshes of the basic shapes and shares one of each. ShapeMesh looks in its map and
 * calls Build for a shape that has no living mesh; Build has a fresh Builder collect vertices and
 * indices. Flat shapes and the cube are made of square faces, while the sphere is a capsule whose
 * halves stand no distance apart.
 */
#include "platform/engine/graphics/Shapes.h"

#include <cmath>
#include <map>

namespace Engine {
namespace {

struct Builder {
    // A square that faces along `normal`, `distance` from the origin.
    void AddFace(Vector3 normal, Vector3 up, float side, float distance) {
        // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0). The two must be
        // perpendicular unit vectors, or the face is skewed or scaled.
        const Vector3 right = glm::cross(normal, up);
        // Needs the vertex count from before the four corners are added.
        AddQuad(indices, static_cast<uint32_t>(vertices.size()));
        for (const Vector2& uv : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
            const Vector2 place = (uv - 0.5f) * side;
            vertices.push_back({normal * distance + right * place.x + up * place.y, uv, {}, normal});
        }
    }

    void AddCube() {
        for (const float sign : {-1.0f, 1.0f}) {
            AddFace({sign, 0, 0}, {0, 1, 0}, 1, 0.5f);
            // Up cannot be the y axis here, as it would be parallel to the normal and make right
            // zero.
            AddFace({0, sign, 0}, {0, 0, sign}, 1, 0.5f);
            AddFace({0, 0, sign}, {0, 1, 0}, 1, 0.5f);
        }
    }

    // Two half spheres that stand `gap` apart.
    void AddCapsule(float gap) {
        // The middle ring is added by both loops, at the two centres. The strip between its copies
        // is the capsule's straight side, and has no height for a sphere.
        for (int ring = 0; ring <= kRings / 2; ++ring) AddRing(ring, gap / 2, gap);
        for (int ring = kRings / 2; ring <= kRings; ++ring) AddRing(ring, -gap / 2, gap);
    }

    void AddRing(int ring, float centre, float gap) {
        const float down = kPi * static_cast<float>(ring) / kRings;
        // One vertex more than there are segments: the first and the last share a place, but have
        // u 0 and 1, so the texture does not run backwards at the seam.
        for (uint32_t segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments, around = 2 * kPi * u;
            const Vector3 normal(-std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
            // Runs from 1 at the top to 0 at the bottom. With a gap of 1 the two middle rings get
            // 0.75 and 0.25.
            const float v = (1 - down / kPi + centre + gap / 2) / (1 + gap);
            // The same segment one ring earlier, 33 vertices back, so rings must be added in order
            // from the top. It wraps on ring 0, where it is not used.
            const auto index = static_cast<uint32_t>(vertices.size()), above = index - kSegments - 1;
            vertices.push_back({normal * 0.5f + Vector3(0, centre, 0), {u, v}, {}, normal});
            if (ring > 0 && segment > 0)
                indices.insert(indices.end(), {above - 1, above, index, index, index - 1, above - 1});
        }
    }

    static constexpr int kRings = 16;
    static constexpr uint32_t kSegments = 32;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

Ref<Mesh> Build(Shape shape) {
    Builder builder;
    switch (shape) {
        case Shape::Quad: builder.AddFace({0, 0, -1}, {0, 1, 0}, 1, 0); break;
        case Shape::Plane: builder.AddFace({0, 1, 0}, {0, 0, 1}, 10, 0); break;
        case Shape::Cube: builder.AddCube(); break;
        case Shape::Sphere: builder.AddCapsule(0); break;
        case Shape::Capsule: builder.AddCapsule(1); break;
        default: return nullptr;
    }
    return New<Mesh>(builder.vertices, builder.indices);
}

}  // namespace

Mesh* ShapeMesh(Shape shape) {
    static std::map<Shape, Ref<Mesh>> meshes;
    Ref<Mesh>& mesh = meshes[shape];
    // Also replaces a mesh that has been destroyed. For None, Build gives null again.
    if (!IsAlive(mesh)) mesh = Build(shape);
    return mesh;
}

}  // namespace Engine
