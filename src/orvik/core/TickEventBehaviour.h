#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Event.h"

namespace Orvik {

// Fires authored events at set times after Play, each once.
class TickEventBehaviour : public ScriptComponent {
public:
    struct TickEventNode {
        static void Describe(Fields<TickEventNode>& fields);

        // A note for authors.
        std::string DescInfo;
        float TriggerTime = 0;
        bool IsTriggered = false;
        Event<> TickEvent;
    };

    static void Describe(Fields<TickEventBehaviour>& fields);

    void Play();
    void Stop() { mIsOver = true; }

    bool IsPlayOnActive = true;
    bool IngoreTimeScale = false;
    std::vector<TickEventNode> ListTickEventNode;

private:
    void OnEnable() override;
    void Update() override;

    // The latest trigger time; counting past it ends the play.
    float mDymicDuration = 0;
    float mTickBuffer = 0;
    bool mIsOver = true;
};

}  // namespace Orvik
