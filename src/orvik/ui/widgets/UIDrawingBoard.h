#pragma once

#include "orvik/core/MessageMgr.h"
#include "orvik/ui/Updatable.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Orvik {

// Paper that the first finger paints on with a round pen. It has a pixel for each unit of the board, and a board that
// changes its size gets blank white paper. The press and the release are sent with Param.
class UIDrawingBoard : public Updatable<UI::RawImage>, public UI::IPointerDownHandler, public UI::IPointerUpHandler {
public:
    static void Describe(Fields<UIDrawingBoard>& fields);

    void Clear() { Clear(BackGroundColor); }
    void Clear(Color col);
    // About a pixel counted from the paper's middle. What lies beyond an edge paints that edge.
    void DrawCircle(int x, int y, float radius, Color col, bool apply);
    // Shows what has been painted without `apply`.
    void Apply();
    float DrawingRate() const { return 0; }

    void SetVerticesDirty() override;
    void OnPointerDown(UI::PointerEventData& event) override;
    void OnPointerUp(UI::PointerEventData& event) override;

    // The pen's radius grows from MiniPenSize to PenSize in the first PenPressure seconds of a stroke.
    float PenSize = 10;
    float MiniPenSize = 1;
    float PenPressure = 0;
    Color PenColor = Color::White();
    Color BackGroundColor = Color::Black();
    std::string EventListener = kLuaEventMsg;
    std::string EventPenPressDown;
    std::string EventPenPressUp;
    std::string Param;
    // For scripts to keep.
    float PenHard = 1;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void InitPaper();
    float updatePenPressure();
    void DrawStroke(Vector2 from, Vector2 to, float radius);

    Ref<Texture2D> mPaper;
    Vector2 mSizePaper;
    bool mBeginDraw = false;
    // Nothing until the stroke's first step.
    std::optional<Vector2> mLastPoint;
    float mSecondsHeld = 0;
};

}  // namespace Orvik
