/*
 * Registers the text label widget with the orvik script module in one chained expression. The
 * members cover inline sprites, links, underline and outline styling, preferred sizing and the
 * typewriter effect. Scripts set the fields and then call methods such as Refresh,
 * AdjustPreferredSize or PlayTypewriter on the same label.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/widgets/UILabel.h"

namespace Orvik {
namespace {

const Exports kLabel([](const ScriptModules& modules) {
    // UI::Text is the declared base, and TintableWidget opens the class before the label's own
    // members are chained on. ZOOM_UNDER_LINE is static, so changing it concerns every label at
    // once, unlike the fields after it. PlayTypewriter has a form without arguments and one with a
    // float; the variant with a callback has its own name and so needs no Pick.
    TintableWidget<UILabel, UI::Text>(modules.orvik, "UILabel")
        .StaticField<&UILabel::ZOOM_UNDER_LINE>("ZOOM_UNDER_LINE")
        .Field<&UILabel::UseLabelSprite>("UseLabelSprite")
        .Field<&UILabel::LabelSpriteSize>("LabelSpriteSize")
        .Field<&UILabel::UseSpriteAnima>("UseSpriteAnima")
        .Field<&UILabel::SpeedPerFrame>("SpeedPerFrame")
        .Field<&UILabel::LabelSpriteOffset>("LabelSpriteOffset")
        .Field<&UILabel::LabelSpriteCenter>("LabelSpriteCenter")
        .Field<&UILabel::UseURL>("UseURL")
        .Field<&UILabel::UseUrlUnderLine>("UseUrlUnderLine")
        .Field<&UILabel::UnderLineOffY>("UnderLineOffY")
        .Field<&UILabel::UnderLineSize>("UnderLineSize")
        .Field<&UILabel::UseOutLine>("UseOutLine")
        .Field<&UILabel::OutLineColor>("OutLineColor")
        .Field<&UILabel::OutLineOffset>("OutLineOffset")
        .Field<&UILabel::UseGraphicAlpha>("UseGraphicAlpha")
        .Field<&UILabel::EventClickTrigger>("EventClickTrigger")
        .Field<&UILabel::EventClickTriggerParam>("EventClickTriggerParam")
        .Field<&UILabel::UsePreferredHeight>("UsePreferredHeight")
        .Field<&UILabel::UsePreferredWidth>("UsePreferredWidth")
        .Field<&UILabel::PreferredOffset>("PreferredOffset")
        .Field<&UILabel::SpeedTypewriter>("SpeedTypewriter")
        .Property<&UILabel::RawTextCount>("RawTextCount")
        .Method<&UILabel::OnPointerClick>("OnPointerClick")
        .Method<&UILabel::GetPreferredLineHeight>("GetPreferredLineHeight")
        .Method<&UILabel::GetPreferredHeightWithLineCount>("GetPreferredHeightWithLineCount")
        .Method<&UILabel::AdjustPreferredSize>("AdjustPreferredSize")
        .Method<&UILabel::ConverFullSpaceText>("ConverFullSpaceText")
        .Method<&UILabel::OnReset>("OnReset")
        .Method<&UILabel::Refresh>("Refresh")
        .Method<Pick<>(&UILabel::PlayTypewriter)>("PlayTypewriter")
        .Method<Pick<float>(&UILabel::PlayTypewriter)>("PlayTypewriter")
        .Method<&UILabel::PlayTypewriterWithCallback>("PlayTypewriterWithCallback");
});

}  // namespace
}  // namespace Orvik
