/*
 * Adds up frame times from the moment the object is enabled and gives it to ResourceMgr once the
 * sum reaches the interval; OnEnable resets the sum, so a reused object gets its full time again.
 */
#include "orvik/resources/AssetAutoRecover.h"

#include "orvik/core/GameTimeMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<AssetAutoRecover> kAssetAutoRecover;

void AssetAutoRecover::Describe(Fields<AssetAutoRecover>& fields) {
    fields.Base<ScriptComponent>();
    fields("interval", &AssetAutoRecover::interval)("ingoreTimeScale", &AssetAutoRecover::ingoreTimeScale);
}

void AssetAutoRecover::OnEnable() {
    hasRecovered = false;
    mIntervalBuffer = 0;
}

void AssetAutoRecover::Update() {
    if (hasRecovered) return;
    const GameTimeMgr& time = GameTimeMgr::GetInstance();
    mIntervalBuffer += ingoreTimeScale ? time.UnscaleDeltaTime() : time.DeltaTime();
    // An interval of zero or less recovers the object on its first update.
    hasRecovered = mIntervalBuffer >= interval;
    if (hasRecovered) ResourceMgr::GetInstance().Recover(&sceneObject());
}

}  // namespace Orvik
