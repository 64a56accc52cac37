/*
 * Exposes the engine's canvas classes to scripts, from the UIBehaviour base through graphics and
 * selectable controls to scrolling, text input and dropdowns. The second type argument of Class
 * names the base, which gives chains such as Image, MaskableGraphic, Graphic, UIBehaviour. kCanvas
 * exports UIBehaviour itself and then calls the four Export functions, in an order that registers
 * these bases before the classes built on them. Accessor functions become properties, and data
 * members become fields.
 */
#include "orvik/script/LuaBinder.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"

namespace Orvik {
namespace {

using namespace Engine::UI;
using UI::Text;

// Makes useAlpha true when the optional is empty; an explicit false is kept, since value_or tests
// whether a value is present and not whether it is true. A pointer to a member function carries no
// default arguments, so a default for scripts has to come from a function like this one. It takes
// the Graphic as its first parameter and can so be bound like a method.
void CrossFadeColor(Graphic& graphic, Color color, float duration, bool ignoreTimeScale, std::optional<bool> useAlpha) {
    // This calls the member function and not the wrapper again, although both have the same name.
    graphic.CrossFadeColor(color, duration, ignoreTimeScale, useAlpha.value_or(true));
}

void ExportGraphics(const Module& ui) {
    // Derived classes build on these entries: MaskableGraphic, Image, RawImage and Text list just
    // what they add, so color or material isn't repeated there. mainTexture and rectTransform have
    // no setter.
    ui.Class<Graphic, UIBehaviour>("Graphic")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Property<&Graphic::RaycastTarget, &Graphic::SetRaycastTarget>("raycastTarget")
        .Property<&Graphic::MainTexture>("mainTexture")
        .Property<&Graphic::rectTransform>("rectTransform")
        .Method<&CrossFadeColor>("CrossFadeColor")
        .Method<&Graphic::CrossFadeAlpha>("CrossFadeAlpha")
        .Method<&Graphic::SetNativeSize>("SetNativeSize")
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        .Method<&Graphic::SetLayoutDirty>("SetLayoutDirty")
        .Method<&Graphic::SetAllDirty>("SetAllDirty");

    ui.Class<MaskableGraphic, Graphic>("MaskableGraphic")
        .Property<&MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable>("maskable");

    // Sprite is registered with HiddenClass and not with Class, and names no base. Its properties
    // have getters alone, so scripts can inspect a sprite but not alter it through them.
    ui.HiddenClass<Sprite>("Sprite")
        .Property<&Sprite::Name>("name")
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::GetRect>("rect")
        .Property<&Sprite::Border>("border");

    ui.Class<Image, MaskableGraphic>("Image")
        .Property<&Image::GetSprite, &Image::SetSprite>("sprite")
        .Property<&Image::Type, &Image::SetType>("type")
        .Property<&Image::PreserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::FillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Property<&Image::FillClockwise, &Image::SetFillClockwise>("fillClockwise");

    ui.Class<RawImage, MaskableGraphic>("RawImage")
        .Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture")
        .Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect");

    // Text means UI::Text here, since the using-declaration at the top hides any Text that the
    // using-directive would bring in. preferredWidth, preferredHeight and pixelsPerUnit have no
    // setter.
    ui.Class<Text, MaskableGraphic>("Text")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::GetFont, &Text::SetFont>("font")
        .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
        .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Property<&Text::SupportRichText, &Text::SetSupportRichText>("supportRichText")
        .Property<&Text::Alignment, &Text::SetAlignment>("alignment")
        .Property<&Text::HorizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
        .Property<&Text::VerticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
        .Property<&Text::PreferredWidth>("preferredWidth")
        .Property<&Text::PreferredHeight>("preferredHeight")
        .Property<&Text::PixelsPerUnit>("pixelsPerUnit");
}

void ExportButtons(const Module& ui) {
    // image is not stored: each read casts the current targetGraphic to Image, so it follows any
    // change of targetGraphic and has no setter of its own. As decides the result when the target
    // is another kind of graphic, such as a RawImage, which shares the MaskableGraphic base but is
    // no Image.
    ui.Class<Selectable, UIBehaviour>("Selectable")
        .Property<&Selectable::Interactable, &Selectable::SetInteractable>("interactable")
        .Property<&Selectable::TargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic")
        .Property<&Selectable::GetTransition, &Selectable::SetTransition>("transition")
        .Property("image", [](Selectable& control) { return As<Image>(control.TargetGraphic()); })
        .Method<&Selectable::Select>("Select");

    ui.Class<Button, Selectable>("Button").Field<&Button::onClick>("onClick");

    ui.Class<Toggle, Selectable>("Toggle")
        .Property<&Toggle::IsOn, &Toggle::SetIsOn>("isOn")
        .Property<&Toggle::Group, &Toggle::SetGroup>("group")
        .Property<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic")
        .Field<&Toggle::onValueChanged>("onValueChanged");

    ui.Class<ToggleGroup, UIBehaviour>("ToggleGroup")
        .Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff")
        .Method<&ToggleGroup::RegisterToggle>("RegisterToggle")
        .Method<&ToggleGroup::UnregisterToggle>("UnregisterToggle")
        .Method<&ToggleGroup::NotifyToggleOn>("NotifyToggleOn")
        .Method<&ToggleGroup::ActiveToggles>("ActiveToggles")
        .Method<&ToggleGroup::AnyTogglesOn>("AnyTogglesOn")
        .Method<&ToggleGroup::SetAllTogglesOff>("SetAllTogglesOff");
}

void ExportDragged(const Module& ui) {
    ui.Class<Slider, Selectable>("Slider")
        .Property<&Slider::CurrentValue, &Slider::SetCurrentValue>("value")
        .Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Property<&Slider::MinValue, &Slider::SetMinValue>("minValue")
        .Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
        .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Property<&Slider::Direction, &Slider::SetDirection>("direction")
        .Property<&Slider::FillRect, &Slider::SetFillRect>("fillRect")
        .Property<&Slider::HandleRect, &Slider::SetHandleRect>("handleRect")
        .Field<&Slider::onValueChanged>("onValueChanged");

    // The scroll settings, from content to decelerationRate, are data members, so writing them
    // runs no setter. velocity and the three normalized positions are properties, and writes to
    // them go through setters.
    ui.Class<ScrollRect, UIBehaviour>("ScrollRect")
        .Field<&ScrollRect::content>("content")
        .Field<&ScrollRect::viewport>("viewport")
        .Field<&ScrollRect::horizontal>("horizontal")
        .Field<&ScrollRect::vertical>("vertical")
        .Field<&ScrollRect::movementType>("movementType")
        .Field<&ScrollRect::elasticity>("elasticity")
        .Field<&ScrollRect::inertia>("inertia")
        .Field<&ScrollRect::decelerationRate>("decelerationRate")
        .Field<&ScrollRect::onValueChanged>("onValueChanged")
        .Property<&ScrollRect::Velocity, &ScrollRect::SetVelocity>("velocity")
        .Property<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>("normalizedPosition")
        .Property<&ScrollRect::HorizontalNormalizedPosition, &ScrollRect::SetHorizontalNormalizedPosition>(
            "horizontalNormalizedPosition")
        .Property<&ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition>(
            "verticalNormalizedPosition")
        .Method<&ScrollRect::StopMovement>("StopMovement");
}

void ExportTextControls(const Module& ui) {
    // readOnly is a data member that scripts can write, whereas textComponent, placeholder and
    // isFocused are properties without a setter.
    ui.Class<InputField, Selectable>("InputField")
        .Property<&InputField::GetText, &InputField::SetText>("text")
        .Property<&InputField::CharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
        .Property<&InputField::GetContentType, &InputField::SetContentType>("contentType")
        .Property<&InputField::GetLineType, &InputField::SetLineType>("lineType")
        .Property<&InputField::CaretPosition, &InputField::SetCaretPosition>("caretPosition")
        .Property<&InputField::TextComponent>("textComponent")
        .Property<&InputField::Placeholder>("placeholder")
        .Property<&InputField::IsFocused>("isFocused")
        .Field<&InputField::readOnly>("readOnly")
        .Field<&InputField::onValidateInput>("onValidateInput")
        .Field<&InputField::onValueChanged>("onValueChanged")
        .Field<&InputField::onEndEdit>("onEndEdit")
        .Method<&InputField::ActivateInputField>("ActivateInputField")
        .Method<&InputField::DeactivateInputField>("DeactivateInputField");

    // The member can't be called template in C++, where that word is reserved, so scripts reach
    // listTemplate under a different name. options is a data member, and a script that edits it
    // directly runs none of AddOptions, ClearOptions or RefreshShownValue.
    ui.Class<Dropdown, Selectable>("Dropdown")
        .Property<&Dropdown::CurrentValue, &Dropdown::SetCurrentValue>("value")
        .Property<&Dropdown::CaptionText>("captionText")
        .Field<&Dropdown::options>("options")
        .Field<&Dropdown::listTemplate>("template")
        .Field<&Dropdown::onValueChanged>("onValueChanged")
        .Method<&Dropdown::AddOptions>("AddOptions")
        .Method<&Dropdown::ClearOptions>("ClearOptions")
        .Method<&Dropdown::RefreshShownValue>("RefreshShownValue")
        .Method<&Dropdown::Show>("Show")
        .Method<&Dropdown::Hide>("Hide");
}

const Exports kCanvas([](const ScriptModules& modules) {
    // UIBehaviour goes into the eventSystem module, while the classes derived from it go into ui.
    // A script that calls IsActive runs IsActiveAndEnabled, so the answer depends on more than the
    // name IsActive suggests.
    modules.eventSystem.Class<UIBehaviour, ScriptComponent>("UIBehaviour")
        .Method<&UIBehaviour::IsActiveAndEnabled>("IsActive");
    ExportGraphics(modules.ui);
    // This registers Selectable, the base of Slider, InputField and Dropdown, so it comes before
    // the two calls that export them.
    ExportButtons(modules.ui);
    ExportDragged(modules.ui);
    ExportTextControls(modules.ui);
});

}  // namespace
}  // namespace Orvik
