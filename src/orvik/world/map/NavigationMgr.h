#pragma once

#include <map>

#include "orvik/core/Lifecycle.h"
#include "platform/engine/navigation/NavMesh.h"

namespace Orvik {

// Paths over navigation meshes, for scenes that have no walk grid. Scripts do not see it.
class NavigationMgr : public Object, public IManager {
public:
    static NavigationMgr& GetInstance();

    // The mesh of that name, from the assets package of that name. True also when it is there already.
    bool AddNavMesh(const std::string& name);
    void RemoveNavMesh(const std::string& name);

    // The corners, both ends included: as far as the ground leads, and none when an end is off it.
    std::vector<Vector3> GetPathPoints(Vector3 from, Vector3 to, float radius = 0);
    // The callback gets the same as an array. A search takes no frames, so that happens before this returns.
    void AsynGetPathPoints(Vector3 from, Vector3 to, float radius, const DelegateMethod& finishEvent);

    SceneObject& NavAgentObject() const { return mNavAgent->sceneObject(); }
    NavMeshAgent& NavAgent() const { return *mNavAgent; }

private:
    NavigationMgr();

    Handle<NavMeshAgent> mNavAgent;
    std::map<std::string, NavMeshInstance> mNavMeshes;
};

}  // namespace Orvik
