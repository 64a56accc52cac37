#pragma once

// The three ways in which the root component calls a part of the framework. Whatever implements one of them is also
// an Object, so that the lists can tell when it has ended.

#include "orvik/core/Delegates.h"

namespace Orvik {

class IManager {
public:
    virtual ~IManager() = default;

    virtual void OnStart() {}
    // `state` is true when the application pauses, false when it resumes.
    virtual void OnApplicationPause(bool /*state*/) {}
    virtual void OnApplicationQuit() {}
};

class IRunable {
public:
    virtual ~IRunable() = default;

    // The scaled and the unscaled frame time, in seconds.
    virtual void Run(float deltaTime, float unscaleDeltaTime) = 0;
};

class IGUIDrawable {
public:
    virtual ~IGUIDrawable() = default;

    virtual void OnDraw() = 0;
    virtual void OnDrawGizmos() {}
};

}  // namespace Orvik
