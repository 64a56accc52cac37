#include "orvik/core/Polation.h"

#include "orvik/core/Ports.h"

namespace Orvik {

void Polation::SetCurvePackage(const std::string& nameCurvePackage) {
    mCurves = Ports::Get().loadCurvePackage(nameCurvePackage);
}

const Curve* Polation::GetPolationCurve(const std::string& curveName) const {
    return mCurves && !curveName.empty() ? mCurves->Get(curveName) : nullptr;
}

int Polation::Add(float duration, bool ingoneTimeScale, const std::string& curveName,
                  DelegateFloatMethod eventValueChange, DelegateMethod eventFinish) {
    return Add(
        *createPolater(duration, ingoneTimeScale, curveName, std::move(eventValueChange), std::move(eventFinish)));
}

int Polation::Add(Polater& polater) {
    mPolatersNodeCollector.InsertTail(&polater);
    return polater.ID();
}

void Polation::Remove(int poloterID) {
    const auto hasId = [&](const Polater& polater) { return polater.ID() == poloterID; };
    if (const Ref<Polater> polater = mPolatersNodeCollector.FindIf<Polater>(hasId)) polater->Dispose();
}

void Polation::Dispose() {
    mStackPolaterBuffer.clear();
    mPolatersNodeCollector.Dispose();
    mCurves = nullptr;
}

void Polation::Run(float deltaTime, float unscaleDeltaTime) {
    mPolatersNodeCollector.Walk<Polater>([&](Polater& polater) {
        polater.Run(deltaTime, unscaleDeltaTime);
        if (!polater.IsOver() || polater.Collector() != &mPolatersNodeCollector) return;
        polater.Dispose();
        polater.SetRefer(&polater);
        mStackPolaterBuffer.emplace_back(&polater);
    });
}

Ref<Polater> Polation::createPolater(float duration, bool ingoneTimeScale, const std::string& curveName,
                                     DelegateFloatMethod eventValueChange, DelegateMethod eventFinish) {
    const Curve* curve = GetPolationCurve(curveName);
    Ref<Polater> spare = TakeSpare();
    if (!spare)
        return New<Polater>(duration, ingoneTimeScale, curve, std::move(eventValueChange), std::move(eventFinish));
    spare->Reset(duration, ingoneTimeScale, curve, std::move(eventValueChange), std::move(eventFinish));
    return spare;
}

Ref<Polater> Polation::TakeSpare() {
    while (!mStackPolaterBuffer.empty()) {
        Ref<Polater> spare = std::move(mStackPolaterBuffer.back());
        mStackPolaterBuffer.pop_back();
        // Whoever added a Polater of their own may have started it again since.
        if (spare->IsOver() && !spare->Collector()) return spare;
    }
    return nullptr;
}

}  // namespace Orvik
