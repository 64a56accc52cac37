/*
 * Registers the motion classes with scripts: list nodes, timed interpolators, the containers that
 * run them and the manager that exposes a shared one. Polater derives from Node, and TransPolation
 * from Polation, so each base is opened before its derived class. Wrapper functions translate
 * between optional curves on the script side and nullable pointers on the C++ side.
 */
#include "orvik/core/MotionMgr.h"
#include "orvik/script/exports/Manager.h"

namespace Orvik {
namespace {

// Selects an overload that starts with a transform, two vectors and a float; More adds the rest.
// PickMove<> matches those four parameters, and PickMove<float, DelegateMethod> matches six.
template <class... More>
constexpr auto PickMove = Pick<Transform*, Vector3, Vector3, float, More...>;
constexpr auto PickLongMove =
    Pick<Transform*, bool, Vector3, Vector3, float, float, float, const std::string&, DelegateMethod>;

Ref<Polater> NewPolater(float duration, bool ingoneTimeScale, const std::optional<Curve>& curve,
                        const DelegateFloatMethod& onValue, const DelegateMethod& onFinish) {
    // An empty optional becomes a null pointer, so a script can leave the curve out; otherwise the
    // address of the contained curve is passed.
    return New<Polater>(duration, ingoneTimeScale, curve ? &*curve : nullptr, onValue, onFinish);
}

void ResetPolater(Polater& polater, float duration, bool ingoneTimeScale, const std::optional<Curve>& curve,
                  const DelegateFloatMethod& onValue, const DelegateMethod& onFinish) {
    polater.Reset(duration, ingoneTimeScale, curve ? &*curve : nullptr, onValue, onFinish);
}

std::optional<Curve> GetPolationCurve(Polation& polation, const std::string& curveName) {
    const Curve* curve = polation.GetPolationCurve(curveName);
    // Returns a copy of the curve, so edits made to the result don't reach the one held by the
    // Polation. A null lookup result becomes an empty optional rather than being dereferenced.
    return curve ? std::optional(*curve) : std::nullopt;
}

const Exports kMotion([](const ScriptModules& modules) {
    modules.orvik.Class<Node>("Node")
        .New<>()
        .New<const Value&>()
        .Method<&Node::Break>("Break")
        .Method<&Node::AttachTo>("AttachTo")
        .Method<&Node::Dispose>("Dispose")
        .Property<&Node::Refer, &Node::SetRefer>("Refer")
        .Property<&Node::Next, &Node::SetNext>("Next")
        .Property<&Node::Previous, &Node::SetPrevious>("Previous");

    modules.orvik.Class<Polater, Node>("Polater")
        .New<>()
        .Static<&NewPolater>("New")
        .Method<&ResetPolater>("Reset")
        .Method<&Polater::SetToOver>("SetToOver")
        .Method<&Polater::Run>("Run")
        .Property<&Polater::ID>("ID")
        .Property<&Polater::IsOver>("IsOver")
        .Property<&Polater::GetValue>("Value")
        .Property<&Polater::IValue>("IValue");

    // Add takes either a finished Polater or the parts to make one from, in which case the curve
    // is given by name.
    modules.orvik.Class<Polation>("Polation")
        .New<>()
        .Method<Pick<const std::string&>(&Polation::SetCurvePackage)>("SetCurvePackage")
        .Method<Pick<CurvePackage*>(&Polation::SetCurvePackage)>("SetCurvePackage")
        .Method<&GetPolationCurve>("GetPolationCurve")
        .Method<Pick<Polater&>(&Polation::Add)>("Add")
        .Method<Pick<float, bool, const std::string&, DelegateFloatMethod, DelegateMethod>(&Polation::Add)>("Add")
        .Method<&Polation::Remove>("Remove")
        .Method<&Polation::Clear>("Clear")
        .Method<&Polation::Run>("Run")
        .Method<&Polation::Dispose>("Dispose");

    // The shortest AddPosition takes four arguments, whereas AddBallPosition needs at least a
    // fifth, a float.
    modules.orvik.Class<TransPolation, Polation>("TransPolation")
        .New<>()
        .Method<PickMove<>(&TransPolation::AddPosition)>("AddPosition")
        .Method<PickMove<float, DelegateMethod>(&TransPolation::AddPosition)>("AddPosition")
        .Method<PickLongMove(&TransPolation::AddPosition)>("AddPosition")
        .Method<&TransPolation::AddNormalPosition>("AddNormalPosition")
        .Method<PickMove<float>(&TransPolation::AddBallPosition)>("AddBallPosition")
        .Method<PickMove<float, DelegateMethod>(&TransPolation::AddBallPosition)>("AddBallPosition")
        .Method<PickLongMove(&TransPolation::AddBallPosition)>("AddBallPosition")
        .Method<&TransPolation::AddTransPosition>("AddTransPosition")
        .Method<&TransPolation::AddEuler>("AddEuler")
        .Method<&TransPolation::AddScale>("AddScale");

    // Manager returns the class builder, so TransMotion joins the same class as the shared
    // members.
    Manager<MotionMgr>(modules.orvik, "MotionMgr").Property<&MotionMgr::TransMotion>("TransMotion");
});

}  // namespace
}  // namespace Orvik
