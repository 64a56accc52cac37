#pragma once

#include "orvik/world/avatar/AvatarAction.h"
#include "orvik/world/avatar/AvatarCapsule.h"
#include "orvik/world/avatar/AvatarMarkPoint.h"
#include "orvik/world/avatar/AvatarMotion.h"
#include "orvik/world/avatar/AvatarRender.h"

namespace Orvik {

// The root of an avatar. The root moves; its child "model", which holds what is seen, turns and is scaled. The work is
// done by five parts, which a script may keep beyond the avatar's end: they then do nothing.
//
// An avatar without a "model" logs an error as it wakes, and never ticks.
class AvatarController : public ScriptComponent {
public:
    static void Describe(Fields<AvatarController>& fields);

    // At size 1 and unturned. Where there is no such avatar, the default one stands in under that name.
    static AvatarController* LoadAvatar(const std::string& name);

    AvatarMarkPoint& MarkPoints() const { return *mMarkPoint; }
    AvatarCapsule& Capsule() const { return *mCapsule; }
    AvatarMotion& Motion() const { return *mMotion; }
    AvatarRender& Render() const { return *mRender; }
    AvatarAction& Actions() const { return *mAction; }

    SceneObject& AvatarObject() const { return sceneObject(); }
    Transform& AvatarTrans() const { return transform(); }
    SceneObject* ModelObject() const { return mModelTrans ? &mModelTrans->sceneObject() : nullptr; }
    Transform* ModelTrans() const { return mModelTrans; }

    // Ready for the release pool, to which its widgets and its attached avatar go.
    void Reset();
    // The grid state under the avatar is looked at in its next frame.
    void MarkRefresh() { mResfrshMark = true; }

    float Size() const { return mAvatarSize; }
    // Ignores a size that is not above 0.
    void Resize(float size);

    bool IsActive() const { return sceneObject().IsActive(); }
    bool IsDisplay() const { return IsActive(); }
    void Display(bool value) { SetObjectActive(value); }
    void DisplayModel(bool display);
    void SetLayer(int value);
    // These two keep the place in the world, and ignore null.
    void SetChild(Transform* child);
    void SetParent(Transform* parent);

    // The avatar that rides along, and takes this one's size, turning, actions and shaders. One that would come to
    // carry itself is refused, with an error.
    AvatarController* AttachedController() const { return mAttachedController; }
    void SetAttachedController(AvatarController* controller);
    // The same, leaving it where and as it is.
    void StoreAttachedController(AvatarController* controller);

    Vector3 PosPoint() const { return transform().Position(); }
    Vector3 TopPoint() const { return PosPoint() + kUp * mCapsule->TopHeight(); }
    Vector3 FocusPoint() const { return PosPoint() + mCapsule->center; }
    float Height() const { return mCapsule->height; }
    float BoundRange() const { return mCapsule->boundRadius; }
    Vector3 EulerPoint() const { return mModelTrans ? mModelTrans->EulerAngles() : Vector3(); }
    Vector3 Forward() const { return mModelTrans ? mModelTrans->Forward() : Vector3(1); }
    Vector3 Backward() const { return -Forward(); }

    // Only the scripts read these.
    std::string refModelName;
    std::string ParamID;

private:
    void OnTemplateLoaded() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Logs the refusal.
    bool MayCarry(const AvatarController* controller) const;

    Ref<AvatarMarkPoint> mMarkPoint = New<AvatarMarkPoint>();
    Ref<AvatarCapsule> mCapsule = New<AvatarCapsule>();
    Ref<AvatarMotion> mMotion = New<AvatarMotion>();
    Ref<AvatarRender> mRender = New<AvatarRender>();
    Ref<AvatarAction> mAction = New<AvatarAction>();

    Handle<Transform> mModelTrans;
    Handle<AvatarController> mAttachedController;
    float mAvatarSize = 1;
    bool mIsSetUp = false;
    bool mResfrshMark = false;
};

}  // namespace Orvik
