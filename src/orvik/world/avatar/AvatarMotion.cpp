/*
 * Moves an avatar's root along a queue of points and turns its model towards them. Adding points
 * clears the stop flags; each frame then takes a step or begins the next leg, until the queue is
 * empty and Arrive ends the walk. Following another avatar feeds the same queue. The turn is
 * damped apart from the walk, so the root may move on while the model still turns. SetStay breaks
 * a walk off and drops its finish callback uncalled.
 */
#include "orvik/world/avatar/AvatarMotion.h"

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/MathX.h"
#include "orvik/world/avatar/AvatarController.h"
#include "orvik/world/map/ASNavigationMgr.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// How many legs that callbacks added meanwhile a frame still begins. One that always adds must not hold the frame up.
constexpr size_t kMaxAddedLegs = 64;

}  // namespace

void AvatarMotion::Describe(Fields<AvatarMotion>& fields) {
    fields("IsActive", &AvatarMotion::IsActive)("UseStateTrack", &AvatarMotion::UseStateTrack);
    fields("SpeedMove", &AvatarMotion::SpeedMove)("SpeedTurn", &AvatarMotion::SpeedTurn);
    fields("VelocityAberrationRate", &AvatarMotion::VelocityAberrationRate);
}

void AvatarMotion::OnAwake(AvatarController& contoller) {
    mController = contoller;
    mAvatar = contoller.AvatarTrans();
    mModel = contoller.ModelTrans();
    // An angle asked for by TurnToAngle before waking is taken on here at once, without damping.
    SetTurn(mHorizontalTurnAngle);
}

void AvatarMotion::OnUpdate() {
    if (!IsActive) return;
    // Moving comes first, so a leg begun in this frame is already turned towards in it. A point
    // that following adds below waits for the next frame.
    updateMove();
    if (mAvatar && mTargetFollow) updateFollowMove();
    if (mModel && !mLockTurn && !mIsTurnStop) updateTurn();
    // The root's step carries the model along, so the tracked position is set after it.
    if (mModel && mModelTracker) mModel->SetPosition(mModelTracker->Position());
}

void AvatarMotion::OnRefresh() {
    if (UseStateTrack && mController) {
        // Reports the position at once, past the frame count of TarckAvatarMotion.
        ASNavigationMgr::GetInstance().TarckAvatarMotion(*mController, mController->PosPoint(), {});
    }
}

void AvatarMotion::Reset() {
    UseStateTrack = false;
    IsActive = true;
    mCurrentDirectionPoint = mCurrentMoveForward = {};
    mEventPathPointsFinish = nullptr;
    mEventPathPointChange = mEventMapPointChange = nullptr;
    mModelTracker = nullptr;
    mTargetFollow = nullptr;
    FollowDistanceBounds = 0;
    PosState = 1;
    // Comes last, and still reports the end of a walk that was under way.
    SetStay();
}

void AvatarMotion::Release() {
    mController = mTargetFollow = nullptr;
    mAvatar = mModel = mModelTracker = nullptr;
    // A script's callback that refers to this motion would keep it for ever.
    mEventPathPointsFinish = nullptr;
    mEventPathPointChange = mEventMapPointChange = nullptr;
    mEvenMoveStateChange = nullptr;
}

void AvatarMotion::updateMove() {
    // With 3 points waiting, the loop runs at most 67 times; what is left waits for the next
    // frame. Points already within reach are passed in one go, and the first one out of reach gets
    // a step. The flags are tested on each round because a callback in BeginLeg may stop or
    // release the motion.
    for (size_t legs = mListPathPoints.size() + kMaxAddedLegs; legs > 0 && mAvatar && !mIsMoveStop; --legs) {
        // The bound is compared with the squared distance: 0.01 means a reach of 0.1.
        if (MathX::DistanceSquare(mAvatar->Position(), mCurrentDirectionPoint) > mDistanceBounds) return Advance();
        if (mListPathPoints.empty()) return Arrive();
        BeginLeg();
    }
}

void AvatarMotion::Advance() {
    const float stride = SpeedMove * mVelocityAberration * GameTimeMgr::DeltaTime();
    const Vector3 next = mAvatar->Position() + mCurrentMoveForward * stride;
    // The direction is fixed when a leg begins, so a step beyond the point would lead away from it
    // for good. From x = 0 towards x = 1, a stride of 1.5 gives 1.5; the product is -0.5, and the
    // avatar is put on 1.
    const bool isPast = glm::dot(mCurrentMoveForward, mCurrentDirectionPoint - next) < 0;
    mAvatar->SetPosition(isPast ? mCurrentDirectionPoint : next);
    TarckAvatarMotion();
}

void AvatarMotion::BeginLeg() {
    mCurrentDirectionPoint = mListPathPoints.front();
    mListPathPoints.pop_front();
    mCurrentMoveForward = MathX::Foward(mAvatar->Position(), mCurrentDirectionPoint);
    // The speed of a leg depends on its share of z. At a rate of 0.5, a direction of (0.6, 0, 0.8)
    // gives a factor of 1.4, and one along x gives 1.
    mVelocityAberration = std::abs(mCurrentMoveForward.z) * VelocityAberrationRate + 1;
    TurnToPoint(mCurrentDirectionPoint);
    // The leg is fully set up by now, so the callback may add points or stop the walk.
    mEventPathPointChange.CallIfSet(mController, mCurrentDirectionPoint);
}

void AvatarMotion::Arrive() {
    // A follower at rest lets the gap grow by this much before it sets off again, so small steps
    // of its target do not start it.
    mDymFollowOffset = kFollowSlack;
    // Set before the callbacks, so that points added by one of them begin a new walk.
    mIsMoveStop = true;
    PlayMoveAction("idle");
    mEventPathPointChange.CallIfSet(mController, mAvatar->Position());
    // Taken out before it is called: it runs once, and a new finish callback that it sets is not
    // wiped.
    GHelper::SafeCallDelegateMethod(std::exchange(mEventPathPointsFinish, {}), mController);
    DispatchMoveStateChange(false);
    // A full counter makes the next call report at once, so the resting place is not skipped.
    mNavTrackTick = NavTrackRate;
    TarckAvatarMotion();
}

void AvatarMotion::TarckAvatarMotion() {
    if (!UseStateTrack) return;
    // At a NavTrackRate of 3, three calls only count and the fourth reports.
    if (mNavTrackTick < NavTrackRate) {
        ++mNavTrackTick;
        return;
    }
    mNavTrackTick = 0;
    if (mController) ReportCell();
}

void AvatarMotion::ReportCell() {
    const Vector2 cell = ASNavigationMgr::GetInstance().TarckAvatarMotion(*mController, mController->PosPoint(), {});
    // The new cell is stored before the callback, which is called only when the cell has changed.
    if (std::exchange(mMapPoint, cell) != cell) mEventMapPointChange.CallIfSet(mController, {cell, 0});
}

void AvatarMotion::AddPathPoint(Vector3 point, DelegateMethod eventPathFinish) {
    AddSubPathPoint({&point, 1}, std::move(eventPathFinish));
}

void AvatarMotion::AddSubPathPoint(std::span<const Vector3> points, DelegateMethod eventPathFinish) {
    if (points.empty()) return;
    // Makes the current point count as reached, so updateMove begins the new points at once. If
    // the last leg is still being walked, its rest is given up.
    if (mListPathPoints.empty() && mAvatar) mCurrentDirectionPoint = mAvatar->Position();
    mListPathPoints.insert(mListPathPoints.end(), points.begin(), points.end());
    // One callback serves the whole queue: the latest replaces the one before, even when it is
    // empty.
    mEventPathPointsFinish = std::move(eventPathFinish);
    if (mIsMoveStop) {
        PlayMoveAction("run");
        DispatchMoveStateChange(true);
    }
    mIsMoveStop = mIsTurnStop = false;
}

void AvatarMotion::SetDestination(Vector3 point, DelegateMethod eventDestinationFinish) {
    // Clears the former points and drops their callback, so only the new destination counts.
    SetStay();
    AddPathPoint(point, std::move(eventDestinationFinish));
}

void AvatarMotion::SetStay() {
    // Only a walk under way reports its end and plays "idle"; a repeated call does neither.
    if (!mIsMoveStop) {
        DispatchMoveStateChange(false);
        PlayMoveAction("idle");
    }
    mIsMoveStop = true;
    mListPathPoints.clear();
    mEventPathPointsFinish = nullptr;
    mCurrentMoveForward = {};
}

void AvatarMotion::SetPathPointToEnd(bool isTriggeEvent) {
    if (mAvatar && !mListPathPoints.empty()) mAvatar->SetPosition(mListPathPoints.back());
    mListPathPoints.clear();
    // Without isTriggeEvent, the SetStay below drops the callback uncalled.
    if (isTriggeEvent) GHelper::SafeCallDelegateMethod(std::exchange(mEventPathPointsFinish, {}), mController);
    SetStay();
}

void AvatarMotion::SetPosition(Vector3 point) {
    if (!mAvatar) return;
    mAvatar->SetPosition(point);
    // Being placed ends any walk. Advance writes to the transform directly, since it must not.
    SetStay();
}

float AvatarMotion::GetPathPointDistance() const {
    Vector3 from = mCurrentDirectionPoint;
    float distance = mAvatar ? MathX::Distance(mAvatar->Position(), from) : 0;
    // The exchange yields the former point and steps on to this one. From 0 with the current point
    // at 2 and 5 and 9 waiting, the sum is 2 + 3 + 4 = 9.
    for (const Vector3& point : mListPathPoints) distance += MathX::Distance(std::exchange(from, point), point);
    return distance;
}

void AvatarMotion::CopyMotionStateTo(AvatarMotion& motion) const {
    motion.SpeedMove = SpeedMove;
    motion.SpeedTurn = SpeedTurn;
    motion.mClampAngleBounds = mClampAngleBounds;
    motion.mDistanceBounds = mDistanceBounds;
    // Copied before the calls below, which may play "idle" and "run" on the other avatar by this
    // flag.
    motion.UseAction = UseAction;
    motion.SetTurn(mHorizontalTurnAngle);
    // Empties the other motion's queue through SetStay, so the points have to be added after it.
    // mController must be set here.
    motion.SetPosition(mController->PosPoint());
    motion.AddSubPathPoint(GetPathPoints(), mEventPathPointsFinish);
}

void AvatarMotion::PlayMoveAction(const std::string& name) {
    if (UseAction && mController) mController->Actions().Play(name);
}

void AvatarMotion::FollowTo(AvatarController* controller, bool stay) {
    if (stay) SetStay();
    mTargetFollow = controller;
}

// While the target is out of reach, every frame adds a point: the follower walks in its tracks.
void AvatarMotion::updateFollowMove() {
    // An inactive target ends the following for good; it is not taken up again when the target
    // returns.
    if (!mTargetFollow->IsActive()) {
        mTargetFollow = nullptr;
        return;
    }
    const Vector3 own = mAvatar->Position(), target = mTargetFollow->PosPoint();
    const float gap = mTargetFollow->Capsule().radius + mController->Capsule().radius + FollowDistanceBounds;
    // Written as a negation, so a distance that is not a number adds no point.
    if (!(MathX::Distance(own, target) > gap + mDymFollowOffset)) return;

    mDymFollowOffset = 0;
    mIsMoveStop = true;
    SpeedMove = mTargetFollow->Motion().SpeedMove;
    // The point lies on the follower's side of the target: from 0 towards a target at 10 with a
    // gap of 2, it is 8.
    AddPathPoint(target + MathX::Foward(target, own) * gap, {});
}

Vector3 AvatarMotion::GetNearPosition(const AvatarController* target) const {
    if (!mController || !target) return {};
    // The place on the side where this avatar already stands; GetMeetPositon gives the one the
    // target faces.
    return PointBeside(*target, MathX::Foward(target->PosPoint(), mController->PosPoint()));
}

Vector3 AvatarMotion::GetMeetPositon(const AvatarController* target) const {
    return mController && target ? PointBeside(*target, target->Forward()) : Vector3();
}

Vector3 AvatarMotion::PointBeside(const AvatarController& target, Vector3 direction) const {
    // Both bound radii count: 0.5 and 0.5 put the place 1 away from the target. The callers have
    // checked mController.
    return target.PosPoint() + direction * (mController->BoundRange() + target.BoundRange());
}

void AvatarMotion::TurnToAngle(float angle) {
    mHorizontalTurnAngle = angle;
    // Without this, updateTurn would not run again after an earlier turn had ended.
    mIsTurnStop = false;
}

void AvatarMotion::TurnToForward(Vector3 forward) {
    TurnToAngle(MathX::EulerAngle(forward).y);
}

void AvatarMotion::TurnToPoint(Vector3 point) {
    if (!mAvatar) return Debugger::Warn("mAvatar is null TurnToPoint Fial");
    TurnToForward(point - mAvatar->Position());
}

void AvatarMotion::SetTurn(float angle) {
    if (!mModel) return;
    // The goal is set along with the model, or updateTurn could turn it back to the former angle.
    mHorizontalTurnAngle = angle;
    SetModelYaw(angle);
}

void AvatarMotion::updateTurn() {
    const float yaw = mModel->EulerAngles().y;
    // Within the bounds the model keeps its remaining angle and is not snapped to the goal.
    mIsTurnStop = std::abs(DeltaAngle(yaw, mHorizontalTurnAngle)) <= mClampAngleBounds;
    if (mIsTurnStop) return;
    // mfVelocityTurnAngle carries the turning speed from frame to frame. The turn runs on Time,
    // the walk on GameTimeMgr.
    SetModelYaw(SmoothDampAngle(yaw, mHorizontalTurnAngle, mfVelocityTurnAngle, SpeedTurn, Time::DeltaTime()));

    const AvatarController* attached = mController ? mController->AttachedController() : nullptr;
    // A carried avatar's own motion is switched off, so its model copies this rotation whenever
    // this one turns.
    if (attached && attached->ModelTrans()) attached->ModelTrans()->SetRotation(mModel->Rotation());
}

void AvatarMotion::SetModelYaw(float yaw) {
    // The tilt about x and z is kept; only the yaw changes.
    const Vector3 angles = mModel->EulerAngles();
    mModel->SetEulerAngles({angles.x, yaw, angles.z});
}

void AvatarMotion::SetModelPosition(Vector3 point) {
    if (mModel) mModel->SetPosition(point);
}

void AvatarMotion::SetModelOffset(Vector3 offset) {
    if (mModel) mModel->SetLocalPosition(offset);
}

void AvatarMotion::SetModelTracker(Transform* tracker) {
    mModelTracker = tracker;
    // Without a tracker the model goes back to the root at once; a new tracker takes hold in the
    // next OnUpdate.
    if (!tracker) SetModelOffset({});
}

}  // namespace Orvik
