#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// A component that scripts can drive.
class IController {
public:
    virtual ~IController() = default;

    virtual void Init() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
};

// The base of the audio and effect controllers: it does nothing but place its object.
class BaseController : public ScriptComponent, public IController {
public:
    static void Describe(Fields<BaseController>& fields);

    void Init() override {}
    void Play() override {}
    void Stop() override {}
    void Reset() override {}

    void SetPosition(Vector3 value) { transform().SetPosition(value); }
    void SetEuler(Vector3 value) { transform().SetEulerAngles(value); }
    void SetLocalPosition(Vector3 value) { transform().SetLocalPosition(value); }
    void SetLocalEuler(Vector3 value) { transform().SetLocalEulerAngles(value); }
    void SetScale(Vector3 value) { transform().SetLocalScale(value); }
};

}  // namespace Orvik
