/*
 * Offers vector, angle and area helpers to scripts as the MathX table, and registers
 * BaseController, the base class that the effect controller builds on. Most functions are bound as
 * they are. The two damping functions go through a wrapper template that returns the changed
 * velocity next to the new value.
 */
#include "orvik/core/BaseController.h"
#include "orvik/core/MathX.h"
#include "orvik/script/LuaBinder.h"

namespace Orvik {
namespace {

// Vectors are copied across, so the new velocity comes back as a second result.
template <auto Damp>
std::pair<Vector3, Vector3> WithVelocity(Vector3 current, Vector3 target, Vector3 vel, float smooth) {
    // Damp updates vel in place, and vel is this function's own copy, so the caller's vector stays
    // as it was. Damp is an auto template parameter and must name a single function, not an
    // overload set.
    const Vector3 next = Damp(current, target, vel, smooth);
    // A script passes the second result as vel in its next call. If a call with v0 returns p1 and
    // v1, the following one takes p1 and v1; passing v0 again would discard the speed built up so
    // far.
    return {next, vel};
}

const Exports kMath([](const ScriptModules& modules) {
    modules.orvik.Table("MathX")
        .Static<&MathX::Distance>("Distance")
        .Static<&MathX::DistanceSquare>("DistanceSquare")
        .Static<&MathX::DistanceOfHorizontal>("DistanceOfHorizontal")
        .Static<&MathX::DistanceOfVertical>("DistanceOfVertical")
        .Static<&MathX::Foward>("Foward")
        .Static<&MathX::DirectPoint>("DirectPoint")
        .Static<&MathX::InterPoint>("InterPoint")
        .Static<&MathX::NormalizeAngle>("NormalizeAngle")
        .Static<&MathX::EulerGap>("EulerGap")
        .Static<Pick<Vector3>(&MathX::EulerAngle)>("EulerAngle")
        .Static<Pick<Vector3, Vector3>(&MathX::EulerAngle)>("EulerAngle")
        .Static<&MathX::HorizontalEular>("HorizontalEular")
        .Static<&MathX::IncludedAngle>("IncludedAngle")
        .Static<&MathX::RotateForward>("RotateForward")
        .Static<&MathX::RandPointInRad>("RandPointInRad")
        .Static<&MathX::CheckInRect>("CheckInRect")
        .Static<&MathX::CheckInCube>("CheckInCube")
        // A Vector2 serves as a Vector3.
        .Static<Pick<Vector3, Vector3>(&MathX::VectorEquals)>("VectorEquals")
        .Static<&WithVelocity<MathX::SmoothDamp3>>("SmoothDamp3")
        .Static<&WithVelocity<MathX::SmoothAngleDamp3>>("SmoothAngleDamp3")
        .Static<&MathX::VectorScaleSize>("VectorScaleSize")
        .Static<&MathX::GetStringByteLenUtf8>("GetStringByteLenUtf8");

    // FXController names this class as its base and binds further forms of Play for itself.
    modules.orvik.Class<BaseController, ScriptComponent>("BaseController")
        .Method<&BaseController::Init>("Init")
        .Method<&BaseController::Play>("Play")
        .Method<&BaseController::Stop>("Stop")
        .Method<&BaseController::Reset>("Reset")
        .Method<&BaseController::SetPosition>("SetPosition")
        .Method<&BaseController::SetEuler>("SetEuler")
        .Method<&BaseController::SetLocalPosition>("SetLocalPosition")
        .Method<&BaseController::SetLocalEuler>("SetLocalEuler")
        .Method<&BaseController::SetScale>("SetScale");
});

}  // namespace
}  // namespace Orvik
