/*
 * Registers the toggle, input, dropdown, scrolling, dragging, drawing, clock, follow and line
 * widgets in the orvik module. Each class starts from Widget or ClickableWidget, the helpers of
 * WidgetMembers.h, and then chains on what it adds. Overloaded methods go through Pick, and one
 * method with default arguments gets a second, shorter form from a lambda. kControls runs the six
 * Export functions when it is handed the modules.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/widgets/UIClock.h"
#include "orvik/ui/widgets/UIDrag.h"
#include "orvik/ui/widgets/UIDrawingBoard.h"
#include "orvik/ui/widgets/UIDropdown.h"
#include "orvik/ui/widgets/UIFollow.h"
#include "orvik/ui/widgets/UIInputField.h"
#include "orvik/ui/widgets/UILineRender.h"
#include "orvik/ui/widgets/UIScrollSelection.h"
#include "orvik/ui/widgets/UIScrollView.h"
#include "orvik/ui/widgets/UIToggle.h"

namespace Orvik {
namespace {

void ExportChoices(const Module& orvik) {
    // UIToggle is the one class here that starts from ClickableWidget; the others start from
    // Widget.
    ClickableWidget<UIToggle, UI::Toggle>(orvik, "UIToggle")
        .Method<&UIToggle::SetGroup>("SetGroup")
        .Method<&UIToggle::OnReset>("OnReset")
        .Field<&UIToggle::onToggleTrue>("onToggleTrue")
        .Field<&UIToggle::onToggleFalse>("onToggleFalse");

    // UIToggleGroup chains on no entries of its own, as does UIScrollView below, but the call is
    // still needed, since it is what registers the class.
    Widget<UIToggleGroup, UI::ToggleGroup>(orvik, "UIToggleGroup");

    Widget<UIInputField, UI::InputField>(orvik, "UIInputField")
        .Field<&UIInputField::EventListener>("EventListener")
        .Field<&UIInputField::EventValueChange>("EventValueChange")
        .Field<&UIInputField::maxCharCount>("maxCharCount");

    // RemoveOption accepts an int or a string under one script name, so the type of the argument,
    // and not the count, sets the versions apart. SelectOptionText has no setter.
    Widget<UIDropdown, UI::Dropdown>(orvik, "UIDropdown")
        .Method<&UIDropdown::OnSelect>("OnSelect")
        .Method<&UIDropdown::AddOption>("AddOption")
        .Method<Pick<int>(&UIDropdown::RemoveOption)>("RemoveOption")
        .Method<Pick<const std::string&>(&UIDropdown::RemoveOption)>("RemoveOption")
        .Method<&UIDropdown::Refresh>("Refresh")
        .Method<&UIDropdown::ClearOption>("ClearOption")
        .Property<&UIDropdown::SelectOptionText>("SelectOptionText")
        .Field<&UIDropdown::EventListener>("EventListener")
        .Field<&UIDropdown::EventValueChange>("EventValueChange")
        .Field<&UIDropdown::EventExtraParam>("EventExtraParam");
}

void ExportScrolling(const Module& orvik) {
    Widget<UIScrollView, UI::ScrollRect>(orvik, "UIScrollView");

    // AddContent is bound twice. The lambda takes just the text and leaves the remaining
    // parameters to their C++ defaults, which a pointer to the method can't carry; the second
    // entry exposes the full parameter list. If the method gains another overload,
    // &UIScrollSelection::AddContent becomes ambiguous and needs a Pick.
    Widget<UIScrollSelection, UI::ScrollRect>(orvik, "UIScrollSelection")
        .Method<&UIScrollSelection::OnReset>("OnReset")
        .Method<&UIScrollSelection::OnBeginDrag>("OnBeginDrag")
        .Method<&UIScrollSelection::OnEndDrag>("OnEndDrag")
        .Method<&UIScrollSelection::Init>("Init")
        .Method<&UIScrollSelection::Refresh>("Refresh")
        .Method("AddContent", [](UIScrollSelection& wheel, const std::string& info) { wheel.AddContent(info); })
        .Method<&UIScrollSelection::AddContent>("AddContent")
        .Method<&UIScrollSelection::SetToIndex>("SetToIndex")
        .Method<&UIScrollSelection::SetToTop>("SetToTop")
        .Method<&UIScrollSelection::SetToBottom>("SetToBottom")
        .Field<&UIScrollSelection::LabelContent>("LabelContent")
        .Field<&UIScrollSelection::ExtraParam>("ExtraParam")
        .Field<&UIScrollSelection::StartSpaceCount>("StartSpaceCount")
        .Field<&UIScrollSelection::EndSpaceCount>("EndSpaceCount")
        .Field<&UIScrollSelection::velocityZoom>("velocityZoom")
        .Field<&UIScrollSelection::recoverSpeed>("recoverSpeed")
        .Field<&UIScrollSelection::EventListener>("EventListener")
        .Field<&UIScrollSelection::EventValueChange>("EventValueChange")
        .Field<&UIScrollSelection::EventExtraParam>("EventExtraParam")
        .Property<&UIScrollSelection::SelectedIndex>("SelectedIndex")
        .Property<&UIScrollSelection::SelectionCount>("SelectionCount");
}

// OnPointerDown and OnPointerUp are bound too, so scripts can call these handlers themselves.
// DragZoom, Active and AutoBack are data members, so a write runs no setter and counts from the
// next time the widget reads them.
void ExportDragging(const Module& orvik) {
    Widget<UIDrag, UI::Image>(orvik, "UIDrag")
        .Method<&UIDrag::SetDragGroup>("SetDragGroup")
        .Method<&UIDrag::OnPointerDown>("OnPointerDown")
        .Method<&UIDrag::OnPointerUp>("OnPointerUp")
        .Field<&UIDrag::DragZoom>("DragZoom")
        .Field<&UIDrag::Active>("Active")
        .Field<&UIDrag::AutoBack>("AutoBack")
        .Field<&UIDrag::EventListener>("EventListener")
        .Field<&UIDrag::EventPressDown>("EventPressDown")
        .Field<&UIDrag::EventPressUp>("EventPressUp")
        .Field<&UIDrag::Param>("Param");

    // ListUIDrag is bound as a data member beside Add and Remove, so a script that changes the
    // list directly bypasses both methods.
    Widget<UIDragGroup, ScriptComponent>(orvik, "UIDragGroup")
        .Method<&UIDragGroup::Add>("Add")
        .Method<&UIDragGroup::Remove>("Remove")
        .Method<&UIDragGroup::UpdateCollision>("UpdateCollision")
        .Method<&UIDragGroup::OnReset>("OnReset")
        .Field<&UIDragGroup::EventListener>("EventListener")
        .Field<&UIDragGroup::EventDragTrigger>("EventDragTrigger")
        .Field<&UIDragGroup::ListUIDrag>("ListUIDrag");
}

void ExportDrawingBoard(const Module& orvik) {
    // Clear has two versions: the empty Pick<> selects the one without parameters, and Pick<Color>
    // the one that takes a color. DrawingRate has a getter and no setter, while the pen settings
    // are data members.
    Widget<UIDrawingBoard, UI::RawImage>(orvik, "UIDrawingBoard")
        .Method<Pick<>(&UIDrawingBoard::Clear)>("Clear")
        .Method<Pick<Color>(&UIDrawingBoard::Clear)>("Clear")
        .Method<&UIDrawingBoard::SetVerticesDirty>("SetVerticesDirty")
        .Method<&UIDrawingBoard::OnPointerDown>("OnPointerDown")
        .Method<&UIDrawingBoard::OnPointerUp>("OnPointerUp")
        .Field<&UIDrawingBoard::PenSize>("PenSize")
        .Field<&UIDrawingBoard::MiniPenSize>("MiniPenSize")
        .Field<&UIDrawingBoard::PenHard>("PenHard")
        .Field<&UIDrawingBoard::PenPressure>("PenPressure")
        .Field<&UIDrawingBoard::PenColor>("PenColor")
        .Field<&UIDrawingBoard::BackGroundColor>("BackGroundColor")
        .Field<&UIDrawingBoard::EventListener>("EventListener")
        .Field<&UIDrawingBoard::EventPenPressDown>("EventPenPressDown")
        .Field<&UIDrawingBoard::EventPenPressUp>("EventPenPressUp")
        .Field<&UIDrawingBoard::Param>("Param")
        .Property<&UIDrawingBoard::DrawingRate>("DrawingRate");
}

void ExportClock(const Module& orvik) {
    // SetAsClock takes a string alone or an int64_t before it; that type holds values beyond
    // 2147483647, where a 32-bit int ends. target, clockTime and format are data members, so
    // writing them does not run SetClock or SetAsClock.
    Widget<UIClock, ScriptComponent>(orvik, "UIClock")
        .Method<&UIClock::SetClock>("SetClock")
        .Method<Pick<int64_t, const std::string&>(&UIClock::SetAsClock)>("SetAsClock")
        .Method<Pick<const std::string&>(&UIClock::SetAsClock)>("SetAsClock")
        .Method<&UIClock::SetAsNormalClock>("SetAsNormalClock")
        .Method<&UIClock::Pause>("Pause")
        .Method<&UIClock::Continue>("Continue")
        .Method<&UIClock::OnReset>("OnReset")
        .Field<&UIClock::target>("target")
        .Field<&UIClock::clockTime>("clockTime")
        .Field<&UIClock::format>("format")
        .Field<&UIClock::useRichText>("useRichText");
}

void ExportMarkers(const Module& orvik) {
    // lockX, lockY and lockZ are separate members, so a script can set each one on its own. They
    // and the other fields run no setter when written, whereas SetPosition and SetTarget are
    // methods.
    Widget<UIFollow, ScriptComponent>(orvik, "UIFollow")
        .Method<&UIFollow::SetPosition>("SetPosition")
        .Method<&UIFollow::SetTarget>("SetTarget")
        .Method<&UIFollow::OnReset>("OnReset")
        .Field<&UIFollow::useDistScale>("useDistScale")
        .Field<&UIFollow::worldSpace>("worldSpace")
        .Field<&UIFollow::baseScaleParam>("baseScaleParam")
        .Field<&UIFollow::Offset>("Offset")
        .Field<&UIFollow::lockX>("lockX")
        .Field<&UIFollow::lockY>("lockY")
        .Field<&UIFollow::lockZ>("lockZ");

    // RemovePoint takes three floats or one int, so the count of arguments tells the versions
    // apart: RemovePoint(2) fits the int version and RemovePoint(1, 0, 2.5) the float version.
    Widget<UILineRender, ScriptComponent>(orvik, "UILineRender")
        .Method<&UILineRender::SetPoint>("SetPoint")
        .Method<&UILineRender::AddPoint>("AddPoint")
        .Method<Pick<float, float, float>(&UILineRender::RemovePoint)>("RemovePoint")
        .Method<Pick<int>(&UILineRender::RemovePoint)>("RemovePoint")
        .Method<&UILineRender::SetLineUVTiling>("SetLineUVTiling")
        .Method<&UILineRender::ClearPoint>("ClearPoint")
        .Field<&UILineRender::lineRender>("lineRender");
}

// No class here names another of this file as its base, so inheritance leaves the order of these
// calls free. C++ does not fix the order in which Exports objects of different source files are
// constructed, so don't rely on one between this file and CanvasExports.cpp.
const Exports kControls([](const ScriptModules& modules) {
    ExportChoices(modules.orvik);
    ExportScrolling(modules.orvik);
    ExportDragging(modules.orvik);
    ExportDrawingBoard(modules.orvik);
    ExportClock(modules.orvik);
    ExportMarkers(modules.orvik);
});

}  // namespace
}  // namespace Orvik
