#pragma once

#include "platform/engine/navigation/NavMeshData.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// Works out where an agent can stand and walk among the meshes of an object and its active descendants.
struct NavMeshBaker {
    // Throws FormatError for figures that make no sense, for too many cells, and when nothing is walkable.
    NavPolygons Bake(const SceneObject& level) const;

    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    // In degrees.
    float maxSlope = 45;
    float cellSize = 0.2f;
};

}  // namespace Engine
