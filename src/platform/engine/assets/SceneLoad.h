#pragma once

#include "platform/engine/scene/Template.h"

namespace Engine {

// Puts a scene in place of the present one. A scene is a ".scene.json" file in a loaded bundle or in the built-in
// resources: an object's description, whose children become the top level. One that is missing or broken is a logged
// error, and the present scene stays.
class SceneLoad : public Object {
public:
    // False when it has failed.
    static bool AtOnce(const std::string& name);
    // The scene that the application starts with. Its objects outlast every later one.
    static bool First(const std::string& name);
    // Reads the scene in the next frame, and puts it in place in the one after.
    static Ref<SceneLoad> OverFrames(std::string name);

    explicit SceneLoad(std::string name) : mName(std::move(name)) {}

    // From 0 to 1.
    float Progress() const { return mDone ? 1 : mObjects ? 0.9f : 0; }
    bool IsDone() const { return mDone; }
    bool HasFailed() const { return mFailed; }

private:
    void Advance();
    void Complete();
    void Read();
    void PutInPlace();

    std::string mName;
    Ref<Template> mObjects;
    bool mPersistent = false;
    bool mDone = false;
    bool mFailed = false;
};

}  // namespace Engine
