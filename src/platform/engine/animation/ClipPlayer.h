#pragma once

#include "platform/engine/animation/Pose.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// A component that poses the objects below it while it is enabled: in scaled time, between Update and LateUpdate.
class ClipPlayer : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Advance(float seconds) = 0;

    Pose mPose;

private:
    static void AdvanceAll();

    size_t mPlace = 0;
};

}  // namespace Engine
