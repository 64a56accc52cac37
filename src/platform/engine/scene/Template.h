#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

class Data;
class References;

// A tree of objects outside the scene, to make instances from or to read in place. Its components never wake.
class Template : public Asset {
public:
    // A root without components, for loaders that build the tree themselves.
    explicit Template(const std::string& name, bool isRect = false);
    ~Template() override;

    // Reads an object's description. A fault is a FormatError that names the file and the place.
    static Ref<Template> Read(const Data& description, const std::string& name, const AssetFinder& assets);

    // Throws once the template has been unloaded.
    SceneObject& Root() const { return *mRoot; }
    Object& Content() override { return Root(); }

    SceneObject& AddObject(std::string name, SceneObject& parent, bool isRect = false);

private:
    struct UnreadComponent {
        Component* component;
        const Data* fields;
    };

    void ReadObject(const Data& description, SceneObject& object, References& references,
                    std::vector<UnreadComponent>& unread);
    // The copies are put on the layer of their new parent.
    void CopyChildren(const SceneObject& from, SceneObject& to);
    void OnUnload() override;

    Handle<SceneObject> mRoot;
    std::vector<Ref<Asset>> mReferredTo;
};

}  // namespace Engine
