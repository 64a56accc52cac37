#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// Everything that exists in the game: the objects of the top level and all below them.
class Scene {
public:
    // The first active object of that name, at any depth. "panel/ok" goes on from "panel" to its children.
    static SceneObject* Find(std::string_view name);

    // Every such component, also on inactive objects.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        std::vector<Handle<T>> all;
        for (const Transform* root : sRoots) {
            const auto found = root->sceneObject().GetComponentsInChildren<T>(SceneObject::Search::IncludeInactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    static int ObjectCount();
    // Counts the moves of an object among its siblings, for those who keep something in the order of the tree.
    static uint32_t Reorderings() { return sReorderings; }

    // Destroys the top-level objects that are not persistent, to make room for another scene.
    static void Clear();

    static void FreeAtFrameEnd(std::unique_ptr<Object> destroyed);
    static void FreeDestroyed();

private:
    friend class Transform;

    static std::vector<Transform*>& sRoots;
    static inline uint32_t sReorderings = 0;
};

}  // namespace Engine
