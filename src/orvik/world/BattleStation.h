#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// The authored markers of a battle field: its centre, the two camps with their standing points, and the camera's view
// points. Every answer is in the world, and every index is clamped.
//
// For a missing marker an error is logged and the station itself answers, except that a standing point's forward is
// then zero. A missing view point is zero, without an error.
class BattleStation : public ScriptComponent {
public:
    static void Describe(Fields<BattleStation>& fields);

    void SetPosition(float x, float y, float z) { transform().SetPosition({x, y, z}); }

    Vector3 CenterPos() const { return MarkerOrOwn(Center, "getPos").Position(); }
    Vector3 CenterCampAPos() const { return MarkerOrOwn(CenterCampA, "getPos").Position(); }
    Vector3 CenterCampBPos() const { return MarkerOrOwn(CenterCampB, "getPos").Position(); }
    Vector3 CenterCampAEuler() const { return MarkerOrOwn(CenterCampA, "getEuler").EulerAngles(); }
    Vector3 CenterCampBEuler() const { return MarkerOrOwn(CenterCampB, "getEuler").EulerAngles(); }
    Vector3 CenterCampAForward() const { return MarkerOrOwn(CenterCampA, "getForward").Forward(); }
    Vector3 CenterCampBForward() const { return MarkerOrOwn(CenterCampB, "getForward").Forward(); }

    Vector3 GetPointCampAPos(int idx) const { return getPointCampPos(PointCampA, idx); }
    Vector3 GetPointCampBPos(int idx) const { return getPointCampPos(PointCampB, idx); }
    Vector3 GetPointCampAEuler(int idx) const { return getPointCampEuler(PointCampA, idx); }
    Vector3 GetPointCampBEuler(int idx) const { return getPointCampEuler(PointCampB, idx); }
    Vector3 GetPointCampAForward(int idx) const { return getPointCampForward(PointCampA, idx); }
    Vector3 GetPointCampBForward(int idx) const { return getPointCampForward(PointCampB, idx); }

    int GetPointViewCount() const { return static_cast<int>(PointView.size()); }
    Vector3 GetPointViewPos(int idx) const;
    Vector3 GetPointViewEuler(int idx) const;

private:
    using Points = std::vector<Handle<Transform>>;

    // `query` is for the error's text.
    const Transform& MarkerOrOwn(const Transform* marker, const char* query) const;
    Vector3 getPointCampPos(const Points& camp, int idx) const;
    Vector3 getPointCampEuler(const Points& camp, int idx) const;
    static Vector3 getPointCampForward(const Points& camp, int idx);

    Handle<Transform> Center;
    Handle<Transform> CenterCampA;
    Handle<Transform> CenterCampB;
    Points PointCampA;
    Points PointCampB;
    Points PointView;
};

}  // namespace Orvik
