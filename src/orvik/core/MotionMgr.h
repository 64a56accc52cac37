#pragma once

#include "orvik/core/TransPolation.h"

namespace Orvik {

// Steps the TransPolation that everyone shares.
class MotionMgr : public Object, public IManager, public IRunable {
public:
    static MotionMgr& GetInstance();

    TransPolation& TransMotion() const { return *mTransPolation; }

    void OnStart() override;
    void Run(float deltaTime, float unscaleDeltaTime) override { mTransPolation->Run(deltaTime, unscaleDeltaTime); }

private:
    const Ref<TransPolation> mTransPolation = New<TransPolation>();
};

}  // namespace Orvik
