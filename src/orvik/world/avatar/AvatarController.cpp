/*
 * Wakes an avatar's five parts, ticks three of them and passes size and reset on to them and to an
 * attached avatar. The parts wake only when a "model" child is found, and Update does nothing
 * until they have. Attached avatars form a chain through their links, and MayCarry keeps that
 * chain from leading back to its start.
 */
#include "orvik/world/avatar/AvatarController.h"

#include <fmt/core.h>

#include <unordered_set>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/resources/ResourceMgr.h"

namespace Orvik {
namespace {

const RegisterComponents<AvatarController> kAvatarController;

AvatarController* LoadDefaultAvatar(const std::string& name) {
    auto* object = As<SceneObject>(ResourceMgr::GetInstance().LoadFromResources("Prefabs/ava/ava_default"));
    if (!object) return nullptr;
    object->SetName(name);
    return object->GetComponent<AvatarController>();
}

}  // namespace

void AvatarController::Describe(Fields<AvatarController>& fields) {
    using Self = AvatarController;
    fields.Base<ScriptComponent>();
    fields("mMarkPoint", &Self::mMarkPoint)("mCapsule", &Self::mCapsule)("mMotion", &Self::mMotion);
    fields("mRender", &Self::mRender)("mAction", &Self::mAction);
    fields("refModelName", &Self::refModelName)("AttachedController", &Self::mAttachedController);
}

AvatarController* AvatarController::LoadAvatar(const std::string& name) {
    auto* avatar = ResourceMgr::GetInstance().LoadObjectComponent<AvatarController>(name);
    if (!avatar) avatar = LoadDefaultAvatar(name);
    if (!avatar) return nullptr;
    // Resize reaches the model child and the capsule; the root's own scale and rotation have to be
    // set apart from it.
    avatar->Resize(1);
    avatar->transform().SetLocalScale(Vector3(1));
    avatar->transform().SetLocalRotation({});
    return avatar;
}

void AvatarController::OnTemplateLoaded() {
    // Describe fills the link directly, past SetAttachedController, so the check for a ring is
    // made here.
    if (!MayCarry(mAttachedController)) mAttachedController = nullptr;
}

void AvatarController::Awake() {
    mModelTrans = transform().Find("model");
    if (!mModelTrans) return Debugger::Error(fmt::format("Avatar[{}] has not contain avatar object in child", Name()));
    // The motion asks this controller for its model as it wakes, so mModelTrans has to be set
    // before.
    mMotion->OnAwake(*this);
    mMarkPoint->OnAwake(this);
    mCapsule->OnAwake(*this);
    mAction->OnAwake(*this);
    mRender->OnAwake(this);
    mIsSetUp = true;
}

void AvatarController::Update() {
    if (!mIsSetUp) return;
    mMotion->OnUpdate();
    mAction->OnUpdate();
    mRender->OnUpdate();
    // The mark is cleared before the call, so a MarkRefresh made during OnRefresh holds for the
    // next frame.
    if (std::exchange(mResfrshMark, false)) mMotion->OnRefresh();
}

void AvatarController::OnDestroy() {
    mRender->Release();
    mMotion->Release();
    mAction->Release();
    mCapsule->Release();
    mMarkPoint->Release();
}

void AvatarController::Reset() {
    // The link is cut first, so the Resize below no longer reaches the attached avatar, which has
    // reset itself. The handle is tested again because that Reset may call out.
    if (const Handle<AvatarController> attached = std::exchange(mAttachedController, {})) {
        attached->Reset();
        if (attached) ResourceMgr::GetInstance().Recover(&attached->sceneObject());
    }
    Resize(1);
    // This may play "idle", so the action part is reset after it.
    mMotion->Reset();
    mRender->Reset();
    mMarkPoint->Reset();
    mAction->Reset();
    mCapsule->Reset();
}

void AvatarController::Resize(float size) {
    if (!std::isfinite(size) || size <= 0 || size == mAvatarSize) return;
    // Dividing by the old size keeps the model's own proportions: a scale of 3 at size 1.5 becomes
    // 4 at size 2. A stored size of 0 would spoil the next division, hence the check above.
    if (mModelTrans) mModelTrans->SetLocalScale(mModelTrans->LocalScale() / mAvatarSize * size);
    mAvatarSize = size;
    mCapsule->Resize(size);
    if (mAttachedController) mAttachedController->Resize(size);
}

void AvatarController::DisplayModel(bool display) {
    if (mModelTrans) mModelTrans->SetObjectActive(display);
}

void AvatarController::SetLayer(int value) {
    GHelper::BatchSetLayer(&sceneObject(), value);
}

void AvatarController::SetChild(Transform* child) {
    if (child) child->SetParent(&transform());
}

void AvatarController::SetParent(Transform* parent) {
    if (parent) transform().SetParent(parent);
}

void AvatarController::SetAttachedController(AvatarController* controller) {
    // Null passes the check and clears the link.
    if (!MayCarry(controller)) return;
    if (controller) SetChild(&controller->transform());
    mAttachedController = controller;
    if (!controller) return;

    controller->transform().SetLocalPosition({});
    controller->transform().SetLocalRotation({});
    controller->Resize(mAvatarSize);
    // A carried avatar neither answers rays nor moves by itself; the carrier's updateTurn turns
    // its model.
    controller->Capsule().SetActive(false);
    controller->Motion().IsActive = false;
}

void AvatarController::StoreAttachedController(AvatarController* controller) {
    if (MayCarry(controller)) mAttachedController = controller;
}

bool AvatarController::MayCarry(const AvatarController* controller) const {
    // In a template that has just been read, the chain may end in a ring of others.
    std::unordered_set<const AvatarController*> passed;
    // Follows the links from the candidate. If A carries B and B is asked to carry A, the walk
    // goes from A to B, meets this avatar and refuses.
    while (controller && controller != this && passed.insert(controller).second) {
        controller = controller->mAttachedController;
    }
    if (controller == this) Debugger::Error(fmt::format("Avatar[{}] cannot be attached to itself", Name()));
    return controller != this;
}

}  // namespace Orvik
