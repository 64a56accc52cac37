#include "orvik/core/TickEventBehaviour.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<TickEventBehaviour> kTickEventBehaviour;

void TickEventBehaviour::TickEventNode::Describe(Fields<TickEventNode>& fields) {
    fields("DescInfo", &TickEventNode::DescInfo)("TriggerTime", &TickEventNode::TriggerTime);
    fields("IsTriggered", &TickEventNode::IsTriggered)("TickEvent", &TickEventNode::TickEvent);
}

void TickEventBehaviour::Describe(Fields<TickEventBehaviour>& fields) {
    fields.Base<ScriptComponent>();
    fields("IsPlayOnActive", &TickEventBehaviour::IsPlayOnActive);
    fields("IngoreTimeScale", &TickEventBehaviour::IngoreTimeScale);
    fields("ListTickEventNode", &TickEventBehaviour::ListTickEventNode);
    fields.Call("Play", &TickEventBehaviour::Play).Call("Stop", &TickEventBehaviour::Stop);
}

void TickEventBehaviour::Play() {
    mDymicDuration = 0;
    for (const TickEventNode& node : ListTickEventNode) mDymicDuration = std::max(mDymicDuration, node.TriggerTime);
    mTickBuffer = 0;
    for (TickEventNode& node : ListTickEventNode) node.IsTriggered = false;
    mIsOver = false;
}

void TickEventBehaviour::OnEnable() {
    if (IsPlayOnActive) Play();
}

void TickEventBehaviour::Update() {
    if (mIsOver) return;
    mTickBuffer += IngoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (TickEventNode& node : ListTickEventNode) {
        if (node.TriggerTime <= mTickBuffer && !std::exchange(node.IsTriggered, true)) node.TickEvent.Invoke();
    }
    if (mTickBuffer > mDymicDuration) Stop();
}

}  // namespace Orvik
