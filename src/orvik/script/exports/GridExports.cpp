/*
 * Registers five grid widgets in the orvik module: a general grid, a paging grid, a fixed grid, a
 * sizeable grid and one for floating words. Four of them are opened as classes derived from
 * UIUpdateGroup, while the word grid goes through the Widget helper with ScriptComponent as its
 * base. Lambdas supply shorter argument lists or convert an argument where the C++ signature
 * doesn't suit scripts. The Exports object at the end runs the three export functions, the third
 * of which covers the last three grids.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/widgets/UIFixedGrid.h"
#include "orvik/ui/widgets/UIFloatWordGrid.h"
#include "orvik/ui/widgets/UIGrid.h"
#include "orvik/ui/widgets/UIPagingGrid.h"
#include "orvik/ui/widgets/UISizeableGrid.h"

namespace Orvik {
namespace {

void ExportGrid(const Module& orvik) {
    // GenItem can be called with or without a string. RemoveItem has three forms: an index, an
    // index with two flags, or a Transform. The index form is a lambda, so RemoveItem(3) from a
    // script becomes the C++ call grid.RemoveItem(3), and the compiler settles which overload or
    // default arguments that means. Removing that lambda would leave scripts having to pass both
    // flags with an index.
    orvik.Class<UIGrid, UIUpdateGroup>("UIGrid")
        .Method<&UIGrid::SetOnItemResposListner>("SetOnItemResposListner")
        .Method<&UIGrid::ClearItemResposListner>("ClearItemResposListner")
        .Method<&UIGrid::SetToIndexSmooth>("SetToIndexSmooth")
        .Method<&UIGrid::SetToIndex>("SetToIndex")
        .Method<&UIGrid::SetToTop>("SetToTop")
        .Method<&UIGrid::SetToBottom>("SetToBottom")
        .Method<&UIGrid::BatchSetItemKValue>("BatchSetItemKValue")
        .Method<&UIGrid::BatchSetItemKActive>("BatchSetItemKActive")
        .Method<Pick<>(&UIGrid::GenItem)>("GenItem")
        .Method<Pick<const std::string&>(&UIGrid::GenItem)>("GenItem")
        .Method("RemoveItem", [](UIGrid& grid, int index) { grid.RemoveItem(index); })
        .Method<Pick<int, bool, bool>(&UIGrid::RemoveItem)>("RemoveItem")
        .Method<Pick<const Transform*>(&UIGrid::RemoveItem)>("RemoveItem")
        .Method<&UIGrid::SmoothRemoveItem>("SmoothRemoveItem")
        .Method<&UIGrid::OnReset>("OnReset")
        .Method<&UIGrid::GetUpdatableItem>("GetUpdatableItem")
        .Field<&UIGrid::itemName>("itemName")
        .Field<&UIGrid::itemSize>("itemSize")
        .Field<&UIGrid::space>("space")
        .Field<&UIGrid::layoutAxis>("layoutAxis")
        .Field<&UIGrid::constraintCount>("constraintCount")
        .Field<&UIGrid::UseDynamicGrid>("UseDynamicGrid")
        .Field<&UIGrid::MaxShowItemCount>("MaxShowItemCount")
        .Field<&UIGrid::LimitSize>("LimitSize")
        .Property<&UIGrid::ChildCount>("ChildCount")
        .Property<&UIGrid::ItemCount>("ItemCount");
}

void ExportPagingGrid(const Module& orvik) {
    // The member m_currentPage is bound under two names, itself and Page. Both reach the same
    // data, so a value written through one is read back through the other, and renaming the member
    // means changing both bindings while keeping the script names. The drag handlers are bound as
    // well, which lets a script call them directly.
    orvik.Class<UIPagingGrid, UIUpdateGroup>("UIPagingGrid")
        .Method<&UIPagingGrid::SetOnItemResposListner>("SetOnItemResposListner")
        .Method<&UIPagingGrid::SetOnPageChangeListner>("SetOnPageChangeListner")
        .Method<&UIPagingGrid::GetItem>("GetItem")
        .Method<&UIPagingGrid::ClearItem>("ClearItem")
        .Method<&UIPagingGrid::PrevPage>("PrevPage")
        .Method<&UIPagingGrid::NextPage>("NextPage")
        .Method<&UIPagingGrid::GotoPage>("GotoPage")
        .Method<&UIPagingGrid::RefreshCurPage>("RefreshCurPage")
        .Method<&UIPagingGrid::OnBeginDrag>("OnBeginDrag")
        .Method<&UIPagingGrid::OnEndDrag>("OnEndDrag")
        .Method<&UIPagingGrid::OnDrag>("OnDrag")
        .Field<&UIPagingGrid::itemName>("itemName")
        .Field<&UIPagingGrid::maxPage>("maxPage")
        .Field<&UIPagingGrid::pageInterval>("pageInterval")
        .Field<&UIPagingGrid::canDrag>("canDrag")
        .Field<&UIPagingGrid::canDrag2Page>("canDrag2Page")
        .Field<&UIPagingGrid::drag2PagePer>("drag2PagePer")
        .Field<&UIPagingGrid::moveSpeed>("moveSpeed")
        .Field<&UIPagingGrid::cellSize>("cellSize")
        .Field<&UIPagingGrid::space>("space")
        .Field<&UIPagingGrid::gridSize>("gridSize")
        .Field<&UIPagingGrid::layoutAxis>("layoutAxis")
        .Field<&UIPagingGrid::m_currentPage>("m_currentPage")
        .Field<&UIPagingGrid::m_currentPage>("Page")
        .Field<&UIPagingGrid::HasInit>("HasInit")
        .Property<&UIPagingGrid::ChildCount>("ChildCount");
}

void ExportStacks(const Module& orvik) {
    // AddItemAtFirst and AddItem are separate script names rather than overloads, so neither needs
    // Pick. ChildCount has just a getter, while maxItemCount and the layout settings are bound as
    // fields.
    orvik.Class<UIFixedGrid, UIUpdateGroup>("UIFixedGrid")
        .Method<&UIFixedGrid::ResetPos>("ResetPos")
        .Method<&UIFixedGrid::AddItemAtFirst>("AddItemAtFirst")
        .Method<&UIFixedGrid::AddItem>("AddItem")
        .Method<&UIFixedGrid::RemoveItem>("RemoveItem")
        .Method<&UIFixedGrid::RefreshContentSizeAndChildPos>("RefreshContentSizeAndChildPos")
        .Method<&UIFixedGrid::OnReset>("OnReset")
        .Method<&UIFixedGrid::SetToIndex>("SetToIndex")
        .Field<&UIFixedGrid::itemName>("itemName")
        .Field<&UIFixedGrid::space>("space")
        .Field<&UIFixedGrid::layoutAxis>("layoutAxis")
        .Field<&UIFixedGrid::moveSpeed>("moveSpeed")
        .Field<&UIFixedGrid::Dir>("Dir")
        .Field<&UIFixedGrid::isLock>("isLock")
        .Field<&UIFixedGrid::maxItemCount>("maxItemCount")
        .Field<&UIFixedGrid::LockScrollValue>("LockScrollValue")
        .Property<&UIFixedGrid::ChildCount>("ChildCount");

    // SetToUpkey comes in three forms. With a key alone the second argument is an empty pair of
    // braces; with a key and a subKey string it is built from that one string, so "a" and "b"
    // become SetToUpkey("a", {"b"}). The direct binding takes the second argument in its own C++
    // type. AddUIByOrder accepts a Component from the script, because the grid wants the
    // IUIUpdatable interface and As makes that conversion before the call.
    orvik.Class<UISizeableGrid, UIUpdateGroup>("UISizeableGrid")
        .Method<&UISizeableGrid::SetToIndex>("SetToIndex")
        .Method("SetToUpkey", [](UISizeableGrid& grid, const std::string& key) { grid.SetToUpkey(key, {}); })
        .Method<&UISizeableGrid::SetToUpkey>("SetToUpkey")
        .Method("SetToUpkey", [](UISizeableGrid& grid, const std::string& key,
                                 const std::string& subKey) { grid.SetToUpkey(key, {subKey}); })
        .Method("AddUIByOrder", [](UISizeableGrid& grid, Component* element, bool aschild,
                                   bool reverse) { grid.AddUIByOrder(As<IUIUpdatable>(element), aschild, reverse); })
        .Field<&UISizeableGrid::scroll_view>("scroll_view");

    // GenFloatWord is bound twice: the lambda takes the word alone and leaves the rest to the C++
    // call, while the member pointer needs the method's full argument list.
    Widget<UIFloatWordGrid, ScriptComponent>(orvik, "UIFloatWordGrid")
        .Method("GenFloatWord", [](UIFloatWordGrid& grid, const std::string& word) { grid.GenFloatWord(word); })
        .Method<&UIFloatWordGrid::GenFloatWord>("GenFloatWord")
        .Method<&UIFloatWordGrid::Refresh>("Refresh")
        .Method<&UIFloatWordGrid::OnReset>("OnReset")
        .Field<&UIFloatWordGrid::FloatwordName>("FloatwordName")
        .Field<&UIFloatWordGrid::SpaceValue>("SpaceValue")
        .Field<&UIFloatWordGrid::DecayTime>("DecayTime")
        .Field<&UIFloatWordGrid::SpeedFloat>("SpeedFloat")
        .Field<&UIFloatWordGrid::LabelKey>("LabelKey")
        .Field<&UIFloatWordGrid::curve>("curve");
}

// New grid bindings take effect by being added to one of these functions, or by a further call
// here; the functions are local to this file and nothing else in it runs them.
const Exports kGrids([](const ScriptModules& modules) {
    ExportGrid(modules.orvik);
    ExportPagingGrid(modules.orvik);
    ExportStacks(modules.orvik);
});

}  // namespace
}  // namespace Orvik
