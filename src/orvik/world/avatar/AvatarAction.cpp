/*
 * Plays an avatar's named actions one after another. Play, PlayToQueue and AddToPlayQueue only
 * fill mListPlayQueue; OnUpdate moves its front into mCurrentAction, steps it each frame, and
 * calls its finish callback when it is over. Names are resolved through mDicActions, where they
 * can be redirected, and then through ListActions. Most playback commands are passed on to the
 * attached avatar as well. An animator controller loaded by name keeps its bundle retained until
 * ReturnBundle.
 */
#include "orvik/world/avatar/AvatarAction.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/assets/ParseEnum.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

void AvatarAction::Describe(Fields<AvatarAction>& fields) {
    fields("IsActive", &AvatarAction::IsActive)("ListActions", &AvatarAction::ListActions);
}

void AvatarAction::OnAwake(AvatarController& controller) {
    mController = controller;
    mActionClipEventExcute = DelegateClipEventExcute(this, &AvatarAction::ExcuteActionClipEvent);
    // May be null; the actions then run as timers without animation.
    mAnimator = Require(controller.ModelObject()).GetComponent<Animator>();
    MapActionToHash();
}

// A frame either steps the current action or finishes it and starts the next, so a new action
// takes its first step one frame after its start.
void AvatarAction::OnUpdate() {
    if (!IsActive) return;
    if (CheckIfPlaying()) return mCurrentAction->update(mActionClipEventExcute);
    if (mCurrentAction) FinishCurrent();
    if (!mListPlayQueue.empty()) StartNext();
}

// All state is cleared before the callback runs, because the callback may call Play. What it
// queues is then started by OnUpdate in the same frame, and a speed it sets on the animator is not
// overwritten here.
void AvatarAction::FinishCurrent() {
    SetAnimatorSpeed(1);
    mCurrentAction = nullptr;
    std::exchange(mCurrentFinish, {}).CallIfSet();
}

// The entry is moved out of the queue first, as erasing it would destroy it.
void AvatarAction::StartNext() {
    PlayQueueElemelt next = std::move(mListPlayQueue.front());
    mListPlayQueue.erase(mListPlayQueue.begin());
    mCurrentAction = next.Action;
    mCurrentFinish = std::move(next.EventPlayFinsih);

    ActionClip& action = *next.Action;
    // The queue refers to the listed action itself, not to a copy, so the traces of an earlier run
    // must go. Queueing one action twice works for the same reason.
    action.Reset();
    action.IsActive = true;
    action.IsActiveClipEvent = next.ActiveClipEvent;
    if (action.HasAnimation()) executeActionClip(action);
}

// On either warning the action stays current and runs as a timer with the length it already had.
void AvatarAction::executeActionClip(ActionClip& action) {
    if (!mAnimator) return Debugger::Warn("Animation Component is null,Action will not play any Animation !");
    AnimationClip* animation = FindAnimation(&action);
    if (!animation) {
        return Debugger::Warn(
            fmt::format("Animation could not have clip[{}],Action will not play any Animation !", action.clipName));
    }

    // From here on RealLength follows the animation: 3 seconds at speed 1.5 make the action last
    // 2.
    action.length = animation->Length();
    animation->wrapMode = action.wrapMode;
    mAnimator->speed = action.speed;
    if (action.crossMode == ActionClip::CrossMode::CROSSFABE) {
        mAnimator->CrossFade(action.clipName, action.fadeFactor);
    } else if (action.wrapMode == WrapMode::Loop) {
        mAnimator->Play(action.clipName);
    } else {
        mAnimator->Play(action.clipName, 0);
    }
}

void AvatarAction::ExcuteActionClipEvent(IClip&, const std::string& type, const std::string& param) {
    if (mController) SendClipEvent(kAvatarActionEvent, {type, param, mController, 0});
}

// Keeps the actions, their mapping and the avatar, so it can play again at once, unlike after
// Release.
void AvatarAction::Reset() {
    if (mCurrentAction) mCurrentAction->Reset();
    DropActions();
    // The animator lets go of the loaded controller before its bundle is returned.
    if (mRetainedBundle && mAnimator) mAnimator->SetController(nullptr);
    ReturnBundle();
}

void AvatarAction::Release() {
    mController = nullptr;
    mDicActions.clear();
    ListActions.clear();
    DropActions();
    ReturnBundle();
}

// Of two actions with one name the first stays, since emplace does not replace. Running it again
// also undoes the redirections of ChangeActionMap.
void AvatarAction::MapActionToHash() {
    mDicActions.clear();
    for (const Ref<ActionClip>& action : ListActions) {
        if (action && !action->name.empty()) mDicActions.emplace(action->name, action);
    }
}

// After ("idle", "guard"), Play("idle") plays guard. The target is resolved now, through the map:
// a following ("guard", "idle") finds guard again and swaps nothing. An unknown target changes
// nothing.
void AvatarAction::ChangeActionMap(const std::string& source, const std::string& target) {
    if (ActionClip* action = FindMapped(target)) mDicActions[source] = action;
}

// The map goes first so that redirections count; the list still finds actions added after the map
// was built.
ActionClip* AvatarAction::GetAction(const std::string& name) const {
    ActionClip* mapped = FindMapped(name);
    return mapped ? mapped : FindListed(name);
}

// Looks at the actions' own names and ignores redirections. A new action lasts 1 second until an
// animation gives it its length, and it is not entered in the map.
ActionClip& AvatarAction::AddAction(const std::string& name) {
    ActionClip* listed = FindListed(name);
    return listed ? *listed : *ListActions.emplace_back(New<ActionClip>(name, 1.f));
}

ActionClip* AvatarAction::FindListed(const std::string& name) const {
    for (ActionClip* action : ListActions) {
        if (action && action->name == name) return action;
    }
    return nullptr;
}

ActionClip* AvatarAction::FindMapped(const std::string& name) const {
    const auto found = mDicActions.find(name);
    return found == mDicActions.end() ? nullptr : found->second.Get();
}

AnimationClip* AvatarAction::FindAnimation(const ActionClip* action) const {
    const AnimatorController* states = mAnimator ? mAnimator->Controller() : nullptr;
    return action && states ? states->FindClip(action->clipName) : nullptr;
}

std::string AvatarAction::GetActionClipParam(const std::string& name) const {
    const ActionClip* action = GetAction(name);
    return action ? action->extendParam : "";
}

float AvatarAction::GetClipSpeed(const std::string& name) const {
    const ActionClip* action = GetAction(name);
    return action ? action->speed : 1;
}

// In seconds at the action's speed: an animation of 2 seconds at speed 2 gives 1. Without an
// animation it is 0, whereas GetClipLength ignores the speed and falls back to 1.
float AvatarAction::GetActionLength(const std::string& name) const {
    const AnimationClip* animation = FindAnimation(GetAction(name));
    return animation ? animation->Length() / GetClipSpeed(name) : 0;
}

float AvatarAction::GetClipLength(const std::string& name) const {
    const AnimationClip* animation = FindAnimation(GetAction(name));
    return animation ? animation->Length() : 1;
}

// Turns the event's fraction into seconds: 0.5 in an action of length 2 at speed 2 gives 0.5. The
// length is the action's own, which executeActionClip replaces when the action starts.
float AvatarAction::GetClipEventTriggerLength(const std::string& actionName, const std::string& clipEventType) const {
    const ActionClip* action = GetAction(actionName);
    return action ? action->getClipEventTriggerTime(clipEventType) * action->RealLength() : 0;
}

bool AvatarAction::CheckIfPlay(const std::string& name) const {
    if (name.empty() || !mCurrentAction) return false;
    const ActionClip* action = mCurrentAction->name == name ? mCurrentAction.Get() : FindMapped(name);
    return action && action->IsPlaying();
}

// Compares the resolved action's name, so a redirected name matches the action that it leads to.
bool AvatarAction::CheckIfCurrentClip(const std::string& name) const {
    const ActionClip* action = name.empty() ? nullptr : GetAction(name);
    return action && mCurrentAction && action->name == mCurrentAction->name;
}

// The attached avatar goes first, since an unknown name calls back at once, and what the callback plays must stand.
void AvatarAction::Play(const std::string& name, bool activeClipEvent, const DelegateMethod& eventFinish) {
    if (name.empty()) return;
    if (AvatarAction* attached = Attached()) attached->Play(name);
    // The interrupted action's finish callback is dropped without being called.
    DropActions();
    Enqueue(name, activeClipEvent, eventFinish);
}

void AvatarAction::PlayToQueue(const std::string& names, bool activeClipEvent, const DelegateMethod& eventFinish) {
    if (names.empty()) return;
    if (AvatarAction* attached = Attached()) attached->PlayToQueue(names);
    DropActions();
    const std::vector<std::string> list = GHelper::SplitString(names, ';');
    // Only the last entry carries the callback. Comparing addresses rather than text keeps "a;b;a"
    // from calling it twice.
    for (const std::string& name : list) Enqueue(name, activeClipEvent, &name == &list.back() ? eventFinish : nullptr);
}

void AvatarAction::AddToPlayQueue(const std::string& name, bool activeClipEvent, const DelegateMethod& eventFinish) {
    // The attached avatar is told only of names that this one knows, and gets neither events nor a
    // callback.
    if (Attached() && GetAction(name)) Attached()->AddToPlayQueue(name, false, {});
    Enqueue(name, activeClipEvent, eventFinish);
}

void AvatarAction::Enqueue(const std::string& name, bool activeClipEvent, const DelegateMethod& eventFinish) {
    if (ActionClip* action = GetAction(name)) return mListPlayQueue.push_back({action, eventFinish, activeClipEvent});
    Debugger::Warn(fmt::format("Count not found the ActionClip[{}] to Play ", name));
    // Nothing will play, so the callback comes at once and a caller that waits for it can go on.
    eventFinish.CallIfSet();
}

// The current action plays to its end, but its callback is lost.
void AvatarAction::ClearPlayQueue() {
    mListPlayQueue.clear();
    mCurrentFinish = nullptr;
    if (AvatarAction* attached = Attached()) attached->ClearPlayQueue();
}

// Leaves the animator and the attached avatar alone, so the old pose goes on until something else
// is played.
void AvatarAction::DropActions() {
    mListPlayQueue.clear();
    mCurrentFinish = nullptr;
    mCurrentAction = nullptr;
}

// Holds both the timer and the animator, so that events stay in step with the picture. With no
// current action the attached avatar is not paused either.
void AvatarAction::Pause() {
    if (!mCurrentAction) return;
    mCurrentAction->Pause();
    SetAnimatorSpeed(0);
    if (AvatarAction* attached = Attached()) attached->Pause();
}

void AvatarAction::Continue() {
    if (!mCurrentAction) return;
    mCurrentAction->Continue();
    // Back to the action's own speed, which need not be 1.
    SetAnimatorSpeed(mCurrentAction->speed);
    if (AvatarAction* attached = Attached()) attached->Continue();
}

void AvatarAction::Stop() {
    if (!mCurrentAction) return;
    mCurrentAction->Stop();
    SetAnimatorSpeed(0);
    if (AvatarAction* attached = Attached()) attached->Stop();
}

void AvatarAction::SetAnimateFrameAt(const std::string& name, float normalTime) {
    // Must come before DropActions: without a current action Stop returns early and would not
    // reach the attached avatar.
    Stop();
    DropActions();
    const ActionClip* action = GetAction(name);
    if (!action || !mAnimator) return;
    mAnimator->Play(action->clipName, normalTime);
    // Freezes the pose; it stays until something sets the speed again.
    mAnimator->speed = 0;
}

// Drives the animator directly: the queue, the current action and the attached avatar are
// untouched, and no event or callback follows. CrossFadeAnimator works the same way.
void AvatarAction::PlayAnimator(const std::string& name) {
    const ActionClip* action = GetAction(name);
    if (!action || !mAnimator) return;
    mAnimator->speed = action->speed;
    mAnimator->Play(action->clipName, 0);
}

void AvatarAction::CrossFadeAnimator(const std::string& name, float fade) {
    const ActionClip* action = GetAction(name);
    if (!action || !mAnimator) return;
    mAnimator->speed = action->speed;
    mAnimator->CrossFade(action->clipName, fade);
}

void AvatarAction::SetAnimatorController(const std::string& ctrlName) {
    if (ctrlName.empty()) return;
    const Held<Object> asset = ResourceMgr::GetInstance().LoadObjectImage(ctrlName);
    auto* states = As<AnimatorController>(asset);
    if (!states || !mAnimator) return;
    mAnimator->SetController(states);
    // The old bundle is returned only after the animator has changed over to the new controller.
    ReturnBundle();
    mRetainedBundle = states->Name();
    AssetBundleMgr::GetInstance().RetainRefCount(*mRetainedBundle);
}

// Retains no bundle, and leaves the one held for a controller loaded by name as it is.
void AvatarAction::SetAnimatorController(AnimatorController* controller) {
    if (mAnimator && controller) mAnimator->SetController(controller);
}

// Emptying the field as it is read makes a second call harmless, as when Release follows Reset.
void AvatarAction::ReturnBundle() {
    if (const auto bundle = std::exchange(mRetainedBundle, {})) AssetBundleMgr::GetInstance().RelaseRefCount(*bundle);
}

// ParseEnum throws for an unknown name, but without an animator the text is not looked at.
void AvatarAction::SetAnimationCullType(const std::string& cullType) {
    if (mAnimator) mAnimator->cullingMode = ParseEnum<AnimatorCullingMode>(cullType);
}

void AvatarAction::SetAnimatorSpeed(float speed) {
    if (mAnimator) mAnimator->speed = speed;
}

// Null when there is nothing to pass calls on to. The attached avatar's own actions ask this in
// turn, so a command travels down a chain of avatars.
AvatarAction* AvatarAction::Attached() const {
    // A script may point any part at any avatar; only the avatar's own passes calls on, or they could go round.
    const bool isOwn = mController && &mController->Actions() == this;
    const AvatarController* attached = isOwn ? mController->AttachedController() : nullptr;
    return attached ? &attached->Actions() : nullptr;
}

}  // namespace Orvik
