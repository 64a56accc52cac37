/*
 * Opens the user interface layer to scripts: the view manager, alert dialogs, atlases, element
 * groups, items, views and contents. Its central idea is keyed access: the .gui and .sui handlers
 * catch names that are not members and pass them to the group as element keys. RegisterUIKV
 * installs those handlers on UIUpdateGroup and UIContent, while UIItem and UIView name
 * UIUpdateGroup as their base. The kScreens lambda therefore exports groups before views.
 */
#include "orvik/script/exports/Manager.h"
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/AlertDialogMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/ui/UIObject.h"

namespace Orvik {
namespace {

using Name = const std::string&;

void ExportManager(const Module& orvik) {
    using Ui = GameUIMgr;
    // Pick spells out the parameter types wherever the C++ name is overloaded, as with
    // AddToCanvas, which takes a view, an item or a scene object. Adding another overload in C++
    // does not expose it; it needs its own line here under the same script name. The root and
    // camera entries are static properties without setters, so scripts can only read them.
    Manager<Ui>(orvik, "GameUIMgr")
        .StaticProperty<&Ui::UIRoot>("UIRoot")
        .StaticProperty<&Ui::UIRootTransform>("UIRootTransform")
        .StaticProperty<&Ui::UICamera>("UICamera")
        .Method<&Ui::AddCanvasPanel>("AddCanvasPanel")
        .Method<&Ui::AddtWorldSpaceCanvasPanel>("AddtWorldSpaceCanvasPanel")
        .Method<&Ui::CheckCanvasPanelExist>("CheckCanvasPanelExist")
        .Method<Pick<Name, UIView*>(&Ui::AddToCanvas)>("AddToCanvas")
        .Method<Pick<Name, UIItem*>(&Ui::AddToCanvas)>("AddToCanvas")
        .Method<Pick<Name, SceneObject*>(&Ui::AddToCanvas)>("AddToCanvas")
        .Method<&Ui::LoadView>("LoadView")
        .Method<&Ui::AsynLoadView>("AsynLoadView")
        .Method<&Ui::GetView>("GetView")
        .Method<&Ui::CheckViewExist>("CheckViewExist")
        .Method<Pick<Name, UIView*, bool>(&Ui::ShowView)>("ShowView")
        .Method<Pick<Name, Name, bool>(&Ui::ShowView)>("ShowView")
        .Method<&Ui::AsynShowView>("AsynShowView")
        .Method<Pick<UIView*, bool, bool>(&Ui::CloseView)>("CloseView")
        .Method<Pick<Name, bool, bool>(&Ui::CloseView)>("CloseView")
        .Method<&Ui::CloseRangeAtShowStack>("CloseRangeAtShowStack")
        .Method<&Ui::CloseTopView>("CloseTopView")
        .Method<&Ui::ClearAllView>("ClearAllView")
        .Method<&Ui::DestroyView>("DestroyView")
        .Method<&Ui::CheckViewOnShow>("CheckViewOnShow")
        .Method<&Ui::GetTopView>("GetTopView")
        .Method<&Ui::GetTopViewName>("GetTopViewName")
        .Method<&Ui::GetFullViewCountInStack>("GetFullViewCountInStack")
        .Method<&Ui::AutoDisplayShowViewBaseType>("AutoDisplayShowViewBaseType")
        .Method<&Ui::ToViewStackString>("ToViewStackString")
        .Method<&Ui::LoadUI>("LoadUI")
        .Method<&Ui::LoadItem>("LoadItem")
        .Method<&Ui::GetAtla>("GetAtla")
        .Method<&Ui::DestroyAtla>("DestroyAtla")
        .Method<&Ui::ClearAtla>("ClearAtla")
        .Method<Pick<Name>(&Ui::GetSprite)>("GetSprite")
        .Method<Pick<Name, Name>(&Ui::GetSprite)>("GetSprite")
        .Method<&Ui::GetAnimateSqueueSprites>("GetAnimateSqueueSprites")
        .Method<&Ui::SetSafeOffset>("SetSafeOffset")
        .Static<&Ui::SetCameraViewRect>("SetCameraViewRect")
        .Static<Pick<Vector3>(&Ui::WorldToScreen)>("WorldToScreen")
        .Static<Pick<const Camera*, Vector3>(&Ui::WorldToScreen)>("WorldToScreen")
        .Method<&Ui::GetUIPosInScreen>("GetUIPosInScreen")
        .Method<Pick<Vector3>(&Ui::GetUIPosInRoot)>("GetUIPosInRoot")
        .Method<Pick<IUIUpdatable*>(&Ui::GetUIPosInRoot)>("GetUIPosInRoot")
        .Method<&Ui::SetLocatioAdapter>("SetLocatioAdapter")
        .Method<&Ui::SetLocatioAdapterInRoot>("SetLocatioAdapterInRoot")
        .Static<&Ui::LayoutRebuilder>("LayoutRebuilder");

    // All three entries are static, so a script calls them on the class itself.
    Manager<AlertDialogMgr>(orvik, "AlertDialogMgr")
        .Static<&AlertDialogMgr::Show>("Show")
        .Static<&AlertDialogMgr::ShowOkCancel>("ShowOkCancel")
        .Static<&AlertDialogMgr::Close>("Close");

    // The .gui entry is the handler for names that are not members, here the atlas's index
    // operator. The bound members, such as atlas or sprites, are therefore not looked up as keys.
    orvik.Class<UIAtlas, ScriptComponent>("UIAtlas")
        .Field<&UIAtlas::atlas>("atlas")
        .Field<&UIAtlas::sprites>("sprites")
        .Property<&UIAtlas::ShortName>("ShortName")
        .Method<(&UIAtlas::operator[])>(".gui")
        .Method<&UIAtlas::CheckSprite>("CheckSprite")
        .Method<&UIAtlas::GetSprite>("GetSprite")
        .Method<&UIAtlas::GetSpriteInMap>("GetSpriteInMap")
        .Method<&UIAtlas::Dispose>("Dispose");
}

// A free template, so one getter serves every element type that has transform(). It hands on the
// pointer from AsRect as it comes.
template <class T>
RectTransform* RectOf(T& element) {
    return element.transform().AsRect();
}

// Handles reads of names that are not members. With no group, or for the key "name", the answer is
// null and the group is not asked. The key "title" goes to GetUI, and an element keyed "name" can
// still be fetched by calling GetUI directly.
Component* GetByKey(IUIUpdateGroup* group, Name key) {
    return group && key != "name" ? group->GetUI(key) : nullptr;
}

// Handles writes to names that are not members. A boolean switches the element on or off, and
// other values become its content. The result is false when there is no group, otherwise what the
// group reports.
bool SetByKey(IUIUpdateGroup* group, Name key, const Value& value) {
    // A pointer keeps "is a boolean" apart from "is true". For false the pointer is set and the
    // value behind it is false, so the next line calls SetKActive(key, false) and not SetKValue.
    // To give an element a boolean as its value, a script has to call SetKValue itself.
    const bool* active = value.If<bool>();
    return group && (active ? group->SetKActive(key, *active) : group->SetKValue(key, value));
}

// A name that is no member is a key: `view.title` is the element, `view.title = "Bag"` its value, and
// `view.title = false` hides it.
template <class T>
Binding::ClassBuilder<T> RegisterUIKV(Binding::ClassBuilder<T> type) {
    // T has to provide GetUI, SetKActive, SetKValue, OnReset and transform(). The explicit methods
    // stay available beside the handlers and skip their special cases for "name" and for booleans.
    return type.template Method<&GetByKey>(".gui")
        .template Method<&SetByKey>(".sui")
        .template Method<&T::GetUI>("GetUI")
        .template Method<&T::SetKActive>("SetKActive")
        .template Method<&T::SetKValue>("SetKValue")
        .template Method<&T::OnReset>("OnReset")
        .template Property<&RectOf<T>>("rectTransform");
}

void ExportGroups(const Module& orvik) {
    using Group = UIUpdateGroup;
    using Flag = std::optional<bool>;
    // The two forms of RemoveUI differ in their default: given an element, a missing recover flag
    // means false, but given a key it means true. So RemoveUI(item) and RemoveUI("item") may treat
    // the same element differently, and scripts that care should pass the flag. AddUI treats a
    // missing aschild as false.
    RegisterUIKV(MovableWidget<Group, ScriptComponent>(orvik, "UIUpdateGroup"))
        .Property<&Group::ListUpdateUI>("ListUpdateUI")
        .Method<&Group::CheckUI>("CheckUI")
        .Method("AddUI", [](Group& self, IUIUpdatable* ui, Flag aschild) { self.AddUI(ui, aschild.value_or(false)); })
        .Method("RemoveUI",
                [](Group& self, IUIUpdatable* ui, Flag recover) { self.RemoveUI(ui, recover.value_or(false)); })
        .Method("RemoveUI", [](Group& self, Name key, Flag recover) { self.RemoveUI(key, recover.value_or(true)); })
        .Method<&Group::MapDynamicUIUpdateKey>("MapDynamicUIUpdateKey")
        .Method<&Group::GetPosition>("GetPosition")
        .Method<&Group::SetPosition>("SetPosition")
        .Method<Pick<>(&Group::FitContentSize)>("FitContentSize")
        .Method<Pick<int>(&Group::FitContentSize)>("FitContentSize")
        .Method<&Group::BuildUIUpdateList>("BuildUIUpdateList")
        .Method<&Group::PrintGroup>("PrintGroup")
        .Method<&Group::Refresh>("Refresh");

    // Gets rectTransform on its own and no keyed access, because it is not a group.
    MovableWidget<UIObject, ScriptComponent>(orvik, "UIObject")
        .Property<&RectOf<UIObject>>("rectTransform")
        .Method<&UIObject::Refresh>("Refresh");

    // SetAlpha and SetColor are each bound twice. The member pointer needs the full argument list,
    // since it carries no default arguments; the lambda takes the value alone and lets C++ fill in
    // the rest.
    orvik.Class<UIItem, Group>("UIItem")
        .Method<&UIItem::SetGrey>("SetGrey")
        .Method<&UIItem::SetAlpha>("SetAlpha")
        .Method("SetAlpha", [](UIItem& item, float value) { item.SetAlpha(value); })
        .Method<&UIItem::SetColor>("SetColor")
        .Method("SetColor", [](UIItem& item, Color value) { item.SetColor(value); });
}

void ExportViews(const Module& orvik) {
    // Keyed access, AddUI and RemoveUI come from UIUpdateGroup; only what a view adds is listed
    // here. Show and Close are bound next to InvokeShowEvent and InvokeCloseEvent, so a script can
    // also call the event methods by themselves.
    orvik.Class<UIView, UIUpdateGroup>("UIView")
        .Field<&UIView::ViewType>("ViewType")
        .Field<&UIView::CloseDelay>("CloseDelay")
        .Field<&UIView::onViewShow>("onViewShow")
        .Field<&UIView::onViewClose>("onViewClose")
        .Field<&UIView::ListContents>("ListContents")
        .Method<&UIView::GetViewType>("GetViewType")
        .Method<&UIView::SetViewType>("SetViewType")
        .Method<&UIView::SetViewToTop>("SetViewToTop")
        .Method<&UIView::SetViewToBottom>("SetViewToBottom")
        .Method<&UIView::InvokeShowEvent>("InvokeShowEvent")
        .Method<&UIView::InvokeCloseEvent>("InvokeCloseEvent")
        .Method<&UIView::Show>("Show")
        .Method<&UIView::Close>("Close")
        .Method<&UIView::ShowContent>("ShowContent")
        .Method<&UIView::ShowKContent>("ShowKContent")
        .Method<&UIView::ShowKTContent>("ShowKTContent")
        .Method<&UIView::CloseContent>("CloseContent")
        .Method<&UIView::CloseKContent>("CloseKContent");

    // Its base is ScriptComponent and not UIUpdateGroup, so it needs RegisterUIKV itself.
    // GetContent is bound both as the Content property and as a method. Show works with or without
    // a name.
    RegisterUIKV(Widget<UIContent, ScriptComponent>(orvik, "UIContent"))
        .Field<&UIContent::contentName>("contentName")
        .Field<&UIContent::autoAdaptLayout>("autoAdaptLayout")
        .Property<&UIContent::GetContent>("Content")
        .Method<&UIContent::GetContent>("GetContent")
        .Method<Pick<>(&UIContent::Show)>("Show")
        .Method<Pick<Name>(&UIContent::Show)>("Show")
        .Method<&UIContent::AsynShow>("AsynShow")
        .Method<&UIContent::Close>("Close");
}

// Groups come before views because UIView names UIUpdateGroup as its base.
const Exports kScreens([](const ScriptModules& modules) {
    ExportManager(modules.orvik);
    ExportGroups(modules.orvik);
    ExportViews(modules.orvik);
});

}  // namespace
}  // namespace Orvik
