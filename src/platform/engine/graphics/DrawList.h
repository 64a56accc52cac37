#pragma once

// How anything gets onto the screen. A DrawSource is asked, for each camera in turn, to add its draws to a list; the
// list puts them in order, and the graphics device reads it. Overlay sources are asked once more, after all cameras.

#include <list>
#include <optional>
#include <span>

#include "platform/engine/graphics/Frustum.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Mesh.h"

namespace Engine {

class Camera;

// What it points to must stay until the list has been drawn, which is before any other callback runs.
struct Draw {
    const Mesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;
    // In place of the material's main texture.
    const Texture* texture = nullptr;
    // From the mesh to the world; in an overlay, to pixels from the screen's lower left corner.
    Matrix transform{1};
    // In pixels from the target's lower left corner. Nothing outside it is touched.
    std::optional<Rect> scissor;

    int sortingOrder = 0;
    // In place of the material's.
    std::optional<int> queue;
    // The point whose distance from the camera counts, in place of the transform's origin.
    std::optional<Vector3> sortPoint;
};

struct DrawCall {
    const Draw* draw = nullptr;
    const ShaderPass* pass = nullptr;
};

// Opaque queues come before transparent ones. Within each, draws go by sorting order, then by queue, then by distance
// (opaque from near to far, transparent from far to near), then as they were added. So draws that share a sorting
// order, a queue and a sort point stay together and in their order. An overlay goes by sorting order alone.
class DrawList {
public:
    // Empties the list, keeping its memory.
    void Begin(const Camera* camera);

    // Null for the overlay.
    const Camera* GetCamera() const { return mCamera; }
    // Whether the camera draws that layer, and may see something of a box in the world. The overlay sees everything.
    bool Sees(int layer) const;
    bool Sees(const Bounds& bounds) const;

    // Leaves out a draw whose mesh, material or shader is missing.
    void Add(const Draw& draw);

    // One call for each pass of each draw. Valid until the list is next changed.
    std::span<const DrawCall> Sorted();

private:
    struct Entry {
        bool isTransparent;
        int sortingOrder;
        int queue;
        float distance;
        size_t draw;
        const ShaderPass* pass;

        auto operator<=>(const Entry&) const = default;
    };

    const Camera* mCamera = nullptr;
    Frustum mFrustum;
    Vector3 mForward;
    std::vector<Draw> mDraws;
    std::vector<Entry> mEntries;
    std::vector<DrawCall> mCalls;
};

class DrawSource {
public:
    enum class Target { Cameras, Overlay };

    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    virtual ~DrawSource() { StopDrawing(); }

    // Asks every source of the list's kind, in the order in which they started. An error in one is logged.
    static void Collect(DrawList& list);

protected:
    // Only called when a picture is really drawn. It may fill meshes, but must not run scripts, start or stop
    // sources, or drop what another draw points to.
    virtual void AddDraws(DrawList& list) = 0;

    void StartDrawing(Target target = Target::Cameras);
    void StopDrawing();

private:
    std::list<DrawSource*>* mSources = nullptr;
    std::list<DrawSource*>::iterator mPlace;
};

}  // namespace Engine
