#pragma once

#include <deque>
#include <span>

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Transform.h"

namespace Orvik {

class AvatarController;

using DelegatePathPointChange = Delegate<void(const Value& target, Vector3 point)>;

// Walks an avatar's root through a queue of world points, turns its model to face the way, and follows other avatars.
// Every callback gets the avatar's controller first. A path's finish callback is called on arrival only: stopping, or
// adding further points, drops it.
class AvatarMotion : public Object {
public:
    static void Describe(Fields<AvatarMotion>& fields);

    void OnAwake(AvatarController& contoller);
    void OnUpdate();
    // Has the grid state under the avatar looked at now.
    void OnRefresh();
    // Keeps the speeds and the move-state callback.
    void Reset();
    void Release();

    // Adding while the last leg is being walked gives that leg up.
    void AddPathPoint(Vector3 point, DelegateMethod eventPathFinish);
    void AddSubPathPoint(std::span<const Vector3> points, DelegateMethod eventPathFinish);
    void SetDestination(Vector3 point, DelegateMethod eventDestinationFinish);
    void SetStay();
    // Jumps to the last queued point, and stays.
    void SetPathPointToEnd(bool isTriggeEvent);
    void SetPosition(Vector3 point);
    // What lies beyond the current leg.
    std::vector<Vector3> GetPathPoints() const { return {mListPathPoints.begin(), mListPathPoints.end()}; }
    float GetPathPointDistance() const;
    // The other avatar takes this one's speeds, place and queued points.
    void CopyMotionStateTo(AvatarMotion& motion) const;

    // Null ends the following, as does the target's being hidden.
    void FollowTo(AvatarController* controller, bool stay);
    // Where this avatar would touch the target: on the side that it comes from, or in front. Zero without a target.
    Vector3 GetNearPosition(const AvatarController* target) const;
    Vector3 GetMeetPositon(const AvatarController* target) const;

    // These turn smoothly, about the vertical.
    void TurnToAngle(float angle);
    void TurnToForward(Vector3 forward);
    void TurnToPoint(Vector3 point);
    void TurnFromTo(Vector3 from, Vector3 to) { TurnToForward(Normalized(to - from)); }
    // These at once.
    void SetTurn(float angle);
    void SetEuler(Vector3 euler) { SetTurn(euler.y); }
    void SetLockTurn(bool bBlock) { mLockTurn = bBlock; }

    void SetModelPosition(Vector3 point);
    void SetModelOffset(Vector3 offset);
    // The model goes wherever the tracker is. Null puts it back on the root.
    void SetModelTracker(Transform* tracker);

    // With the new leg's end, and on arrival with the avatar's place.
    void SetPathPointChangeEvent(DelegatePathPointChange method) { mEventPathPointChange = std::move(method); }
    // With (x, y, 0) of the cell, while UseStateTrack is on.
    void SetMapPointChangeEvent(DelegatePathPointChange method) { mEventMapPointChange = std::move(method); }
    // With whether it is moving.
    void SetMoveStateChangeEvent(DelegateMsgMethod method) { mEvenMoveStateChange = std::move(method); }
    bool HasPathPointChangeEvent() const { return static_cast<bool>(mEventPathPointChange); }
    bool HasMapPointChangeEvent() const { return static_cast<bool>(mEventMapPointChange); }
    bool HasMoveStateChangeEvent() const { return static_cast<bool>(mEvenMoveStateChange); }
    void DispatchMoveStateChange(bool isMove) { mEvenMoveStateChange.CallIfSet(mController, isMove); }
    void PlayMoveAction(const std::string& name);

    bool IsMoveStop() const { return mIsMoveStop; }
    bool IsTurnStop() const { return mIsTurnStop; }
    Vector3 CurrentDirectionPoint() const { return mCurrentDirectionPoint; }
    Vector3 CurrentMoveForward() const { return mCurrentMoveForward; }
    float HorizontalTurnAngle() const { return mHorizontalTurnAngle; }
    // The squared distance at which a point is reached.
    float DistanceBounds() const { return mDistanceBounds; }
    void SetDistanceBounds(float value) { mDistanceBounds = std::abs(value); }
    // The degrees within which a turn has ended.
    float ClampAngleBounds() const { return mClampAngleBounds; }
    void SetClampAngleBounds(float value) { mClampAngleBounds = std::abs(value); }
    void SetUseAction(bool value) { UseAction = value; }

    bool IsActive = true;
    // Units a second.
    float SpeedMove = 3.5f;
    // The seconds over which a turn is smoothed.
    float SpeedTurn = 0.15f;
    // How much faster it walks along z, which the map's camera shortens.
    float VelocityAberrationRate = 0.5f;
    // Plays "run" and "idle".
    bool UseAction = false;
    // The gap that a follower keeps between the two capsules.
    float FollowDistanceBounds = 0;

    // Looks at the cell underfoot on arrival and, skipping NavTrackRate frames each time, on the way.
    bool UseStateTrack = false;
    int NavTrackRate = 6;
    // The grid state that the scripts were last told of.
    int PosState = 1;

private:
    // How much further a resting follower lets its target go.
    static constexpr float kFollowSlack = 0.3f;

    void updateMove();
    void Advance();
    void BeginLeg();
    void Arrive();
    void TarckAvatarMotion();
    void ReportCell();
    void updateFollowMove();
    void updateTurn();
    void SetModelYaw(float yaw);
    Vector3 PointBeside(const AvatarController& target, Vector3 direction) const;

    Handle<AvatarController> mController;
    Handle<Transform> mAvatar;
    Handle<Transform> mModel;
    Handle<Transform> mModelTracker;

    std::deque<Vector3> mListPathPoints;
    Vector3 mCurrentDirectionPoint;
    Vector3 mCurrentMoveForward{1};
    float mVelocityAberration = 1;
    float mDistanceBounds = 0.01f;
    bool mIsMoveStop = true;

    Handle<AvatarController> mTargetFollow;
    float mDymFollowOffset = kFollowSlack;

    float mHorizontalTurnAngle = 0;
    float mfVelocityTurnAngle = 0;
    float mClampAngleBounds = 0.1f;
    bool mIsTurnStop = false;
    bool mLockTurn = false;

    Vector2 mMapPoint;
    int mNavTrackTick = 0;

    DelegateMethod mEventPathPointsFinish;
    DelegatePathPointChange mEventPathPointChange;
    DelegatePathPointChange mEventMapPointChange;
    DelegateMsgMethod mEvenMoveStateChange;
};

}  // namespace Orvik
