#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Behaviour.h"

namespace Orvik {

// Hands its object back to the release pool, some seconds after each activation.
class AssetAutoRecover : public ScriptComponent {
public:
    static void Describe(Fields<AssetAutoRecover>& fields);

    float interval = 4;
    bool ingoreTimeScale = false;
    bool hasRecovered = false;

private:
    void OnEnable() override;
    void Update() override;

    float mIntervalBuffer = 0;
};

}  // namespace Orvik
