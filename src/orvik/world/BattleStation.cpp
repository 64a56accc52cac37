/*
 * Finds authored markers and reads their position, angles or forward. Camp points go through
 * CampPoint, which logs a missing one; view points use PointAt alone, which stays silent. Both
 * return null for a missing marker, and the calling method picks the fallback.
 */
#include "orvik/world/BattleStation.h"

#include <fmt/core.h>

#include <span>

#include "orvik/core/Debugger.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

using Markers = std::span<const Handle<Transform>>;

// With 3 points, 7 gives 2 and -1 gives 0. The list must not be empty, since the upper bound would
// then be -1; callers test for that first.
size_t Clamped(Markers points, int idx) {
    return static_cast<size_t>(Clamp(idx, 0, static_cast<int>(points.size()) - 1));
}

const Transform* PointAt(Markers points, int idx) {
    return points.empty() ? nullptr : points[Clamped(points, idx)].Get();
}

// The error names the clamped index: asking for 7 in a camp of 3 whose last marker is unset logs
// "getPointCampPos[2] is Null". An empty camp has no index to show.
const Transform* CampPoint(Markers camp, int idx, const char* query) {
    const Transform* point = PointAt(camp, idx);
    if (!point) Debugger::Error(query + (camp.empty() ? "" : fmt::format("[{}]", Clamped(camp, idx))) + " is Null");
    return point;
}

}  // namespace

const RegisterComponents<BattleStation> kBattleStation;

void BattleStation::Describe(Fields<BattleStation>& fields) {
    using Self = BattleStation;
    fields.Base<ScriptComponent>();
    fields("Center", &Self::Center)("CenterCampA", &Self::CenterCampA)("CenterCampB", &Self::CenterCampB);
    fields("PointCampA", &Self::PointCampA)("PointCampB", &Self::PointCampB)("PointView", &Self::PointView);
}

Vector3 BattleStation::GetPointViewPos(int idx) const {
    const Transform* point = PointAt(PointView, idx);
    return point ? point->Position() : Vector3();
}

Vector3 BattleStation::GetPointViewEuler(int idx) const {
    const Transform* point = PointAt(PointView, idx);
    return point ? point->EulerAngles() : Vector3();
}

// The result is a reference to a live transform, so callers read from it at once and keep nothing.
const Transform& BattleStation::MarkerOrOwn(const Transform* marker, const char* query) const {
    if (!marker) Debugger::Error(fmt::format("{} is Null", query));
    return marker ? *marker : transform();
}

Vector3 BattleStation::getPointCampPos(const Points& camp, int idx) const {
    const Transform* point = CampPoint(camp, idx, "getPointCampPos");
    return (point ? *point : transform()).Position();
}

Vector3 BattleStation::getPointCampEuler(const Points& camp, int idx) const {
    const Transform* point = CampPoint(camp, idx, "getPointCampEuler");
    return (point ? *point : transform()).EulerAngles();
}

Vector3 BattleStation::getPointCampForward(const Points& camp, int idx) {
    const Transform* point = CampPoint(camp, idx, "getPointCampForward");
    return point ? point->Forward() : Vector3();
}

}  // namespace Orvik
