// What other players write, in a label.

#include "Stage.h"
#include "Target.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/engine/assets/Data.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Orvik;

constexpr const char* kLabel = R"({"rect": {"size": [200, 400]}, "components": [{"type": "UILabel",
    "UseLabelSprite": true, "UseURL": true, "UseUrlUnderLine": true, "UsePreferredHeight": true}]})";

// Checks that the places given for links and sprites fit the text that is drawn, once links are
// stripped and sprites wrapped. Places are held against Length16 and Substring16, not against
// bytes, and the two differ for text such as the Chinese characters in the seeds.
void ExpectPlacesAgree(const std::string& text) {
    std::vector<LabelMarkup::Link> links;
    const std::string drawn = LabelMarkup::StripLinks(LabelMarkup::WrapSprites(text, 1), &links);
    const int length = Text::Length16(drawn);
    for (const LabelMarkup::Link& link : links) Expect(link.idx + link.length <= length);
    for (const LabelMarkup::SpriteTag& tag : LabelMarkup::FindSprites(drawn)) {
        Expect(Text::Substring16(drawn, tag.idx).starts_with("<quad="));
    }

    UI::Markup markup;
    markup.Read(drawn, {}, true);
    // Tags count too: the reader has to account for the whole drawn text, up to its limit.
    Expect(markup.Characters().size() == std::min<size_t>(length, UI::Markup::kMaxCharacters));
}

void Markup(const std::string& text) {
    ExpectPlacesAgree(Text::FromUtf8(Text::AsBytes(text)));

    // Made once and kept for all inputs, so each text replaces the one before it.
    static const Handle<UILabel> label =
        Stage::Show(*Template::Read(Data::Parse(kLabel, "label"), "label", {})).GetComponent<UILabel>();
    // The raw bytes, not the converted text that is checked above.
    label->SetText(text);
    Stage::Step();
    Expect(std::isfinite(label->PreferredWidth()) && std::isfinite(label->rectTransform().SizeDelta().y));
}

Inputs Seeds() {
    return {"<b>a <i>b</i></b> <size=30>c</size>\n<color=#ff800080>d</color><color=red>e-f",
            "{face@smile}<u=E_SHOP v=12>中文\U0001F600 link</u><quad=a@b width=1.5/>."};
}

const Register kMarkup({"markup", 500, Seeds, Markup});

}  // namespace
}  // namespace Fuzz
