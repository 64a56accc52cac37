#pragma once

#include <map>
#include <optional>

#include "orvik/world/avatar/ActionClip.h"
#include "platform/engine/animation/Animator.h"

namespace Orvik {

class AvatarController;

// Plays an avatar's named actions, one after another, on its model's animator. An action starts in the avatar's next
// frame, and its callback is called, with nothing, two frames after it has reached its end. An action that is replaced
// or cleared away never calls back; an unknown one is a warning, and calls back at once.
//
// An attached avatar plays, pauses and stops along, without events and callbacks.
class AvatarAction : public Object {
public:
    static void Describe(Fields<AvatarAction>& fields);

    void OnAwake(AvatarController& controller);
    void OnUpdate();
    void Reset();
    void Release();

    // Of several actions with one name, the first counts.
    void MapActionToHash();
    // Makes the name `source` play the action of `target`.
    void ChangeActionMap(const std::string& source, const std::string& target);
    ActionClip* GetAction(const std::string& name) const;
    bool CheckIfActionExist(const std::string& name) const { return GetAction(name) != nullptr; }
    // The listed action of that name, else a new one that lasts a second.
    ActionClip& AddAction(const std::string& name);

    std::string GetActionClipParam(const std::string& name) const;
    float GetClipSpeed(const std::string& name) const;
    // The seconds of its animation: at its speed, 0 when there is none; at speed 1, 1 when there is none.
    float GetActionLength(const std::string& name) const;
    float GetClipLength(const std::string& name) const;
    // The seconds from the action's start to its first event of that type.
    float GetClipEventTriggerLength(const std::string& actionName, const std::string& clipEventType) const;

    ActionClip* CurrenmAction() const { return mCurrentAction; }
    float GetCurrentActionLength() const { return mCurrentAction ? mCurrentAction->RealLength() : 0; }
    bool CheckIfPlaying() const { return mCurrentAction && mCurrentAction->IsPlaying(); }
    bool CheckIfPlay(const std::string& name) const;
    bool CheckIfCurrentClip(const std::string& name) const;

    // These two replace whatever is playing or waiting. `names` is a list with ";" between.
    void Play(const std::string& name, bool activeClipEvent = false, const DelegateMethod& eventFinish = {});
    void PlayToQueue(const std::string& names, bool activeClipEvent = false, const DelegateMethod& eventFinish = {});
    void AddToPlayQueue(const std::string& name, bool activeClipEvent, const DelegateMethod& eventFinish);
    // The current action plays on, but has lost its callback.
    void ClearPlayQueue();

    void Pause();
    void Continue();
    // Ends the current action, which calls back; the queue goes on.
    void Stop();
    // Drops every action, and freezes the pose at a fraction of this one.
    void SetAnimateFrameAt(const std::string& name, float normalTime);
    // These two drive the animator alone.
    void PlayAnimator(const std::string& name);
    void CrossFadeAnimator(const std::string& name, float fade);

    // By name it is a loan, which holds its bundle and is taken off again by Reset.
    void SetAnimatorController(const std::string& ctrlName);
    void SetAnimatorController(AnimatorController* controller);
    // Throws for any but a mode's exact name.
    void SetAnimationCullType(const std::string& cullType);

    bool IsActive = true;
    std::vector<Ref<ActionClip>> ListActions;

private:
    struct PlayQueueElemelt {
        Ref<ActionClip> Action;
        DelegateMethod EventPlayFinsih;
        bool ActiveClipEvent = false;
    };

    AvatarAction* Attached() const;
    ActionClip* FindListed(const std::string& name) const;
    ActionClip* FindMapped(const std::string& name) const;
    AnimationClip* FindAnimation(const ActionClip* action) const;

    void Enqueue(const std::string& name, bool activeClipEvent, const DelegateMethod& eventFinish);
    void DropActions();
    void FinishCurrent();
    void StartNext();
    void executeActionClip(ActionClip& action);
    void ExcuteActionClipEvent(IClip& clip, const std::string& type, const std::string& param);
    void SetAnimatorSpeed(float speed);
    void ReturnBundle();

    Handle<AvatarController> mController;
    Handle<Animator> mAnimator;
    std::map<std::string, Ref<ActionClip>> mDicActions;

    Ref<ActionClip> mCurrentAction;
    DelegateMethod mCurrentFinish;
    // What waits behind the current action.
    std::vector<PlayQueueElemelt> mListPlayQueue;
    DelegateClipEventExcute mActionClipEventExcute;
    std::optional<std::string> mRetainedBundle;
};

}  // namespace Orvik
