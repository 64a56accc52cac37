#pragma once

#include "orvik/ui/widgets/UITexture.h"

namespace Orvik {

// Shows the middle of a picture, and pans it as the device is tilted, never beyond the picture's edges.
class UIGyro : public ScriptComponent {
public:
    static void Describe(Fields<UIGyro>& fields);

    Handle<UITexture> texture;
    // The part that is shown, in fractions.
    float ShowWidthPercent = 0.6f;
    float ShowHeightPercent = 0.6f;
    // The change of the attitude that pans from the middle to an edge.
    float border = 0.15f;

protected:
    void Start() override;

private:
    void Update() override;
    // How far the corner of the shown part can go.
    Vector2 Room() const { return {1 - ShowWidthPercent, 1 - ShowHeightPercent}; }
    void ShowFrom(Vector2 corner);

    // As of the last pan.
    Vector2 mTilt;
};

}  // namespace Orvik
