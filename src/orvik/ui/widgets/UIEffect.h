#pragma once

#include "orvik/ui/Updatable.h"

namespace Orvik {

// Starts and stops the active particle systems on and below its object, which it has drawn with its canvas.
class UIEffect : public Updatable<ScriptComponent> {
public:
    static void Describe(Fields<UIEffect>& fields);

    // True plays, false stops.
    void SetValue(const Value& value) override;
    void Play();
    // The particles that are there live out.
    void Stop();

    bool playOnAcitve = false;

protected:
    void OnEnable() override;
    void OnTransformParentChanged() override { JoinCanvas(); }

private:
    void JoinCanvas();
};

}  // namespace Orvik
