/*
 * Function templates that open a script class and return its builder, so that the caller can go on
 * chaining. They are layered: MovableWidget extends Widget and TintableWidget extends
 * MovableWidget, while ClickableWidget starts again from Widget and so brings no anchored position
 * or tint methods.
 */
#pragma once

// The members that widgets share. Each of these opens a class with them, for the widget's own to follow.

#include "orvik/script/LuaBinder.h"
#include "orvik/ui/widgets/Clickable.h"

namespace Orvik {

// For an Updatable. `Base` is the exported class that it stands on.
template <class T, class Base>
Binding::ClassBuilder<T> Widget(const Module& module, const std::string& name) {
    // UpdateKey gets a getter and a setter, while Target is given one accessor only.
    return module.Class<T, Base>(name)
        .template Property<&T::UpdateKey, &T::SetUpdateKey>("UpdateKey")
        .template Property<&T::Target>("Target")
        .template Method<&T::SetActive>("SetActive")
        .template Method<&T::SetValue>("SetValue");
}

// Also its anchored position.
template <class T, class Base>
Binding::ClassBuilder<T> MovableWidget(const Module& module, const std::string& name) {
    return Widget<T, Base>(module, name)
        .template Method<&T::GetAnchoredPosition>("GetAnchoredPosition")
        .template Method<&T::SetAnchoredPosition>("SetAnchoredPosition");
}

// For a Tintable.
template <class T, class Base>
Binding::ClassBuilder<T> TintableWidget(const Module& module, const std::string& name) {
    using Effects = IUIColorEffectable;
    // The tint methods are taken from the interface, so T must derive from it. SetAlpha and
    // SetColor are overloaded, and Pick selects one overload by its parameter types, since the
    // bare member name would be ambiguous.
    return MovableWidget<T, Base>(module, name)
        .template Method<&Effects::SetGrey>("SetGrey")
        .template Method<Pick<float>(&Effects::SetAlpha)>("SetAlpha")
        .template Method<Pick<float, float, bool>(&Effects::SetAlpha)>("SetAlpha")
        .template Method<Pick<Color>(&Effects::SetColor)>("SetColor")
        .template Method<Pick<Color, float, bool>(&Effects::SetColor)>("SetColor");
}

// Index is a template argument, so neither lambda has to capture it. Reading goes straight to
// MsgClickable, but writing goes through the widget's own SetExtenParam.
template <int Index, class T>
void AddExtenParam(Binding::ClassBuilder<T>& type, const char* name) {
    type.Property(
        name, [](T& widget) { return widget.MsgClickable->GetExtenParam(Index); },
        [](T& widget, const std::string& param) { widget.SetExtenParam(Index, param); });
}

// For a Clickable.
template <class T, class Base>
Binding::ClassBuilder<T> ClickableWidget(const Module& module, const std::string& name) {
    // The builder needs a name here, because AddExtenParam takes it by non-const reference and a
    // temporary would not bind.
    Binding::ClassBuilder<T> type = Widget<T, Base>(module, name);
    // The letters follow the indices: ExtenParamB, for example, reads and writes index 1.
    AddExtenParam<0>(type, "ExtenParamA");
    AddExtenParam<1>(type, "ExtenParamB");
    AddExtenParam<2>(type, "ExtenParamC");
    return type.template Field<&T::MsgClickable>("MsgClickable")
        .template Method<&T::SetGrey>("SetGrey")
        .template Method<&T::SetEnable>("SetEnable")
        .template Method<Pick<const std::string&>(&T::SetExtenParam)>("SetExtenParam")
        .template Method<Pick<int, const std::string&>(&T::SetExtenParam)>("SetExtenParam")
        .template Method<&T::ClearExtenParam>("ClearExtenParam")
        .template Method<&T::InvokeClick>("InvokeClick")
        .template Method<&T::OnPointerClick>("OnPointerClick")
        .template Method<&T::OnPointerDown>("OnPointerDown")
        .template Method<&T::OnPointerUp>("OnPointerUp");
}

}  // namespace Orvik
