#pragma once

#include "orvik/core/CurvePackage.h"
#include "orvik/core/NodeCollector.h"
#include "orvik/core/Polater.h"

namespace Orvik {

// Running interpolations, stepped in the order in which they were added. One that has finished is used again, id and
// all, so an id is good only until its finish callback. A callback's error ends the run. Main thread only.
class Polation : public Object, public IRunable {
public:
    // Loads the asset of that name. Without a package, or without a curve of the name asked for, progress is linear.
    void SetCurvePackage(const std::string& nameCurvePackage);
    void SetCurvePackage(CurvePackage* curve) { mCurves = curve; }
    const Curve* GetPolationCurve(const std::string& curveName) const;

    // Each gives the id.
    int Add(float duration, bool ingoneTimeScale, const std::string& curveName, DelegateFloatMethod eventValueChange,
            DelegateMethod eventFinish);
    int Add(Polater& polater);

    // What these end gets no finish callback.
    void Remove(int poloterID);
    void Clear() { mPolatersNodeCollector.Clear(); }
    virtual void Dispose();

    void Run(float deltaTime, float unscaleDeltaTime) override;

private:
    Ref<Polater> createPolater(float duration, bool ingoneTimeScale, const std::string& curveName,
                               DelegateFloatMethod eventValueChange, DelegateMethod eventFinish);
    Ref<Polater> TakeSpare();

    NodeCollector mPolatersNodeCollector;
    std::vector<Ref<Polater>> mStackPolaterBuffer;
    Held<CurvePackage> mCurves;
};

}  // namespace Orvik
