#pragma once

#include "platform/engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 center;
    Vector3 size{1};

protected:
    Solid GetSolid() const override;
    Vector3 Center() const override { return center; }
};

// Stays round under any scale: the largest axis counts.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Vector3 center;
    float radius = 0.5f;

protected:
    Solid GetSolid() const override;
    Vector3 Center() const override { return center; }
};

// Stays round under any scale: of the two axes across it, the larger counts.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    Vector3 center;
    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    // The axis that it lies along: 0 is x, 1 y, 2 z.
    int direction = 1;

protected:
    Solid GetSolid() const override;
    Vector3 Center() const override { return center; }
};

// The fronts of a mesh's triangles.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    // The mesh that was set, else that of the object's MeshRenderer, else null.
    Mesh* SharedMesh() const;
    void SetSharedMesh(Mesh* mesh) { mMesh = mesh; }

    // The hull around the mesh instead. Only that can be part of a moving body.
    bool convex = false;

protected:
    Solid GetSolid() const override;

private:
    Ref<Mesh> mMesh;
};

}  // namespace Engine
