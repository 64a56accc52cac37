/*
 * Searches, counts and clears the tree below the top-level transforms, and puts off the freeing of
 * what was destroyed. Objects handed to FreeAtFrameEnd stay in memory until FreeDestroyed, so code
 * further up the stack can still finish with them.
 */
#include "platform/engine/scene/Scene.h"

namespace Engine {
namespace {

std::vector<std::unique_ptr<Object>>& Destroyed() {
    static auto& destroyed = *new std::vector<std::unique_ptr<Object>>;
    return destroyed;
}

SceneObject* FindAmong(const std::vector<Transform*>& transforms, std::string_view name, std::string_view below) {
    for (Transform* transform : transforms) {
        if (!transform->sceneObject().IsActiveInHierarchy()) continue;
        const Transform* match = transform->Name() == name ? transform->Find(below) : nullptr;
        // If the rest of the path leads nowhere or to an inactive object, the search goes on below
        // and beside this one.
        if (match && match->sceneObject().IsActiveInHierarchy()) return &match->sceneObject();
        if (SceneObject* found = FindAmong(transform->Children(), name, below)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Transform*>& Scene::sRoots = *new std::vector<Transform*>;

SceneObject* Scene::Find(std::string_view name) {
    const size_t slash = name.find('/');
    // "panel/ok/icon" splits into "panel" and "ok/icon".
    return FindAmong(sRoots, name.substr(0, slash), slash == name.npos ? "" : name.substr(slash + 1));
}

int Scene::ObjectCount() {
    int count = 0;
    for (const Transform* root : sRoots) {
        root->sceneObject().ForEachInTree(SceneObject::Search::IncludeInactive, [&](const SceneObject&) { ++count; });
    }
    return count;
}

void Scene::Clear() {
    // Works on handles in a copy, because destroying changes sRoots and may end or move other
    // roots before their turn.
    for (const Transform* root : std::vector<Handle<Transform>>(sRoots.rbegin(), sRoots.rend())) {
        if (root && !root->Parent() && !root->sceneObject().IsPersistent()) root->sceneObject().Destroy();
    }
}

void Scene::FreeAtFrameEnd(std::unique_ptr<Object> destroyed) {
    Destroyed().push_back(std::move(destroyed));
}

void Scene::FreeDestroyed() {
    // Freeing an instance may let its template go, whose objects then join the list.
    while (!Destroyed().empty()) {
        // The list is swapped out first, so objects that join meanwhile do not disturb this loop.
        for (auto& object : std::exchange(Destroyed(), {})) object.reset();
    }
}

}  // namespace Engine
