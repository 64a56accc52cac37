#pragma once

#include "platform/engine/navigation/NavMeshData.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// Stands for one addition of ground. The default one stands for none.
enum class NavMeshInstance {};

// The ground that agents walk on. The pieces are not joined: a path stays on the one nearest to its start.
namespace NavMesh {

NavMeshInstance AddNavMeshData(NavMeshData& data);
void RemoveNavMeshData(NavMeshInstance instance);

NavMeshPath CalculatePath(Vector3 from, Vector3 to);

}  // namespace NavMesh

// Finds paths from where its object stands. Walking them is up to the caller.
class NavMeshAgent : public Behaviour {
public:
    NavMeshPath CalculatePath(Vector3 target) const { return NavMesh::CalculatePath(transform().Position(), target); }
};

}  // namespace Engine
