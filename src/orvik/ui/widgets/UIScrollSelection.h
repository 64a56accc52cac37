#pragma once

#include "orvik/core/MessageMgr.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/canvas/controls/ScrollRect.h"

namespace Orvik {

// A picker wheel: its entries are the lines of one label. Let go and slow enough, it glides to the nearest entry, and
// sends that one's index when it is new; taken past its first or last entry, it glides to that one. It holds the
// content where it put it, also beyond the scroll range. Without a label it does nothing.
class UIScrollSelection : public Updatable<UI::ScrollRect>, public IReset {
public:
    static void Describe(Fields<UIScrollSelection>& fields);

    int SelectedIndex() const { return selectIndex; }
    int SelectionCount() const { return static_cast<int>(mEntries.size()); }

    // Measures the label, and takes its lines as the entries. The start does this too.
    void Init();
    void AddContent(const std::string& info, bool needRefresh = false);
    // Writes the entries into the label, and scrolls to the first.
    void Refresh();
    // Leaves no entries.
    void OnReset() override;

    // At once.
    void SetToIndex(int index);
    void SetToTop() { SetToIndex(0); }
    void SetToBottom() { SetToIndex(SelectionCount() - 1); }

    void OnBeginDrag(UI::PointerEventData& event) override;
    void OnEndDrag(UI::PointerEventData& event) override;

    Handle<UILabel> LabelContent;
    // Blank lines before and after the entries.
    int StartSpaceCount = 2;
    int EndSpaceCount = 2;
    // It settles below this speed.
    float velocityZoom = 150;
    // Glides a second, in unscaled time.
    float recoverSpeed = 20;
    std::string EventListener = kLuaEventMsg;
    std::string EventValueChange;
    std::string EventExtraParam;
    // For scripts to keep.
    std::string ExtraParam;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool LetsCoast() const override;

private:
    Vector2 PositionSelecting(int index) const;
    void Place(Vector2 position);
    // While the content stands still where the wheel put it.
    bool HoldsContent() const;
    void Settle();
    Routine IScrollToPos(Vector2 from, Vector2 target);
    void DispatchSelectedChange();

    std::vector<std::string> mEntries;
    // A label of n lines is n * insParam + fixParam high.
    float insParam = 0;
    float fixParam = 0;
    int selectIndex = 0;
    int lastSelectIndex = 0;
    float cachePosY = 0;
    bool mDragging = false;
    // Where the wheel last put the content.
    std::optional<Vector2> mPlacedAt;
};

}  // namespace Orvik
