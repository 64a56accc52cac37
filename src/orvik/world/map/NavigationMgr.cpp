/*
 * Loads navigation meshes by name and answers path queries with one agent that all of them share.
 * Each query first moves that agent to its own start, so the agent's position is only what the
 * last query left. A mesh stays added from AddNavMesh until RemoveNavMesh is called with the same
 * name.
 */
#include "orvik/world/map/NavigationMgr.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/resources/ResourceMgr.h"

namespace Orvik {

NavigationMgr& NavigationMgr::GetInstance() {
    // Never deleted, so references to it hold until the process ends.
    static auto& instance = *new NavigationMgr;
    return instance;
}

NavigationMgr::NavigationMgr()
    : mNavAgent(ResourceMgr::CreateSceneObject("NavAgentObject").AddComponent<NavMeshAgent>()) {
    NavAgentObject().SetPersistent(true);
}

bool NavigationMgr::AddNavMesh(const std::string& name) {
    if (name.empty()) {
        Debugger::Warn("NavMesh name IsNullOrEmpty,Load Failed");
        return false;
    }
    // A repeated add loads nothing, so one remove undoes any number of adds.
    if (mNavMeshes.contains(name)) return true;
    const Held<NavMeshData> data = ResourceMgr::GetInstance().LoadAssetsPackageObject<NavMeshData>(name, name);
    if (!data) {
        Debugger::Error(fmt::format("NavMesh[{}] Resource is Null,Add Failed", name));
        return false;
    }
    mNavMeshes[name] = NavMesh::AddNavMeshData(*data);
    return true;
}

void NavigationMgr::RemoveNavMesh(const std::string& name) {
    if (name.empty()) return Debugger::Warn("NavMesh name IsNullOrEmpty,Remove Failed");
    // An unknown name gives an empty node, and then nothing is removed.
    if (const auto removed = mNavMeshes.extract(name)) NavMesh::RemoveNavMeshData(removed.mapped());
}

std::vector<Vector3> NavigationMgr::GetPathPoints(Vector3 from, Vector3 to, float /*radius*/) {
    mNavAgent->transform().SetPosition(from);
    return mNavAgent->CalculatePath(to).corners;
}

void NavigationMgr::AsynGetPathPoints(Vector3 from, Vector3 to, float radius, const DelegateMethod& finishEvent) {
    const std::vector<Vector3> corners = GetPathPoints(from, to, radius);
    GHelper::SafeCallDelegateMethod(finishEvent, Value::Array(corners.begin(), corners.end()));
}

}  // namespace Orvik
