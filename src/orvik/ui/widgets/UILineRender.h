#pragma once

#include "orvik/ui/Updatable.h"
#include "platform/engine/graphics/LineRenderer.h"

namespace Orvik {

// A line whose points scripts edit. Without a renderer, and for an index that it has not, nothing happens.
class UILineRender : public Updatable<ScriptComponent> {
public:
    static void Describe(Fields<UILineRender>& fields);

    void AddPoint(float x, float y, float z);
    void SetPoint(int index, float x, float y, float z);
    // The first that is exactly there.
    void RemovePoint(float x, float y, float z);
    void RemovePoint(int index);
    void ClearPoint();
    void SetLineUVTiling(float x, float y);

    // Unless one is given, the one on its own object, from the start on.
    Handle<LineRenderer> lineRender;

protected:
    void Start() override;

private:
    bool HasPoint(int index) const { return lineRender && index >= 0 && index < std::ssize(mListLinePoint); }
    void Redraw() { lineRender->positions = mListLinePoint; }

    std::vector<Vector3> mListLinePoint;
};

}  // namespace Orvik
