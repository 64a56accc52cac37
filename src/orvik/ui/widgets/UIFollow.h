#pragma once

#include "orvik/ui/Updatable.h"

namespace Orvik {

// Keeps an element over an object of the world, late in every frame in which that object has moved. A camera that
// moves alone does not move it. Without a target it sits at the world's origin.
class UIFollow : public Updatable<ScriptComponent>, public IReset {
public:
    static void Describe(Fields<UIFollow>& fields);

    void SetTarget(SceneObject* go);
    // Anything but a scene object leaves it without a target.
    void SetValue(const Value& value) override { SetTarget(value.As<SceneObject>()); }
    void SetActive(bool active) override;
    // Over a point of the world, whatever is locked. Offset counts only in world space.
    void SetPosition(float x, float y, float z);
    void OnReset() override { mTarget = nullptr; }

    // At the target itself, in place of the point of the UI that covers it.
    bool worldSpace = false;
    Vector3 Offset;
    // A locked axis keeps the element's own coordinate.
    bool lockX = false, lockY = false, lockZ = false;
    // Whether it shrinks when the target is further than baseScaleParam from the UI camera.
    bool useDistScale = false;
    float baseScaleParam = 8;

private:
    void LateUpdate() override;
    void Place();
    Vector3 GetPosWithLockAixes(Vector3 source, Vector3 pos) const;

    Handle<SceneObject> mTarget;
    Vector3 mLastTargetPos;
};

}  // namespace Orvik
