#include "platform/engine/navigation/NavMesh.h"

#include <map>

#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

auto& gGround = *new std::map<NavMeshInstance, Ref<NavMeshData>>;

}  // namespace

const RegisterComponents<NavMeshAgent> kNavMeshAgent;

NavMeshInstance NavMesh::AddNavMeshData(NavMeshData& data) {
    static int added = 0;
    return gGround.emplace(NavMeshInstance{++added}, &data).first->first;
}

void NavMesh::RemoveNavMeshData(NavMeshInstance instance) {
    gGround.erase(instance);
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    const NavMeshData* nearest = nullptr;
    float shortest = INFINITY;
    for (const auto& [instance, data] : gGround) {
        const std::optional<Vector3> point = data->IsAlive() ? data->NearestPoint(from) : std::nullopt;
        if (!point || glm::distance(*point, from) >= shortest) continue;
        shortest = glm::distance(*point, from);
        nearest = data;
    }
    return nearest ? nearest->FindPath(from, to) : NavMeshPath();
}

}  // namespace Engine
