#pragma once

#include "orvik/ui/widgets/LabelMarkup.h"
#include "orvik/ui/widgets/Tintable.h"
#include "orvik/ui/widgets/UILabelSprite.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/text/Text.h"

namespace Orvik {

// A text with the sprites and links of LabelMarkup, an outline and a typewriter. A change to one of its public fields
// shows with the next change of its text or colour, or after SetVerticesDirty.
class UILabel : public Tintable<UI::Text>, public IReset, public UI::IPointerClickHandler {
public:
    // Two characters of a link whose lower edges lie this far apart are in different lines.
    static inline float ZOOM_UNDER_LINE = 10;

    static void Describe(Fields<UILabel>& fields);

    // Sprites in braces are stored as tags.
    void SetText(std::string text) override { Text::SetText(wrapText(std::move(text))); }
    void SetValue(const Value& value) override { SetText(value.ToString()); }
    int RawTextCount() const { return 0; }
    // No line then breaks at a space.
    void ConverFullSpaceText();

    // Of the text without its links' tags.
    float PreferredWidth() override { return WidthOf(getRawCustomRichText()); }
    float PreferredHeight() override { return HeightOf(getRawCustomRichText()); }
    float GetPreferredLineHeight() const { return HeightOf(" \n ") - HeightOf(" "); }
    // From 2 on, the height of a text of that many line breaks.
    float GetPreferredHeightWithLineCount(int count) const;
    // The height is the one for the width that it had before.
    void AdjustPreferredSize();

    // Types the present text out, `speed` seconds a character. Rich text is switched off, and stays so.
    void PlayTypewriterWithCallback(float speed, DelegateMethod callback);
    void PlayTypewriter(float speed) { PlayTypewriterWithCallback(speed, {}); }
    void PlayTypewriter() { PlayTypewriter(SpeedTypewriter); }

    void SetGrey(bool opera) override;
    void SetVerticesDirty() override;
    void OnReset() override;
    // A link's key and value, or else EventClickTrigger, go to the scripts.
    void OnPointerClick(UI::PointerEventData& event) override;
    void DoTest() { SetText("<color=#82593cFF>123<quad=face@009_1 width=1.5/>2</color>1"); }

    // Sprites are drawn only if this was on when the label woke. Their size is in font sizes.
    bool UseLabelSprite = false;
    float LabelSpriteSize = 1.5f;
    Vector3 LabelSpriteOffset;
    // Else they stand on the line.
    bool LabelSpriteCenter = false;
    bool UseSpriteAnima = false;
    int SpeedPerFrame = 15;

    bool UseURL = false;
    bool UseUrlUnderLine = false;
    float UnderLineOffY = 0;
    float UnderLineSize = 2;

    bool UseOutLine = false;
    Color OutLineColor = Color::White();
    // The outline's reach along x and y, and then a shift of the whole.
    Vector4 OutLineOffset{1, -1, 0, 0};
    // The outline fades with the text.
    bool UseGraphicAlpha = true;

    std::string EventClickTrigger;
    std::string EventClickTriggerParam;

    // The rectangle follows the text, with PreferredOffset to spare.
    bool UsePreferredWidth = false;
    bool UsePreferredHeight = false;
    Vector2 PreferredOffset;

    float SpeedTypewriter = 0.025f;

protected:
    void Awake() override;
    void OnPopulateMesh(UI::MeshBuilder& mesh) override;

private:
    // Six vertices for each character: top left, top right, bottom right, bottom right, bottom left, top left.
    using Stream = std::vector<Vertex>;

    struct URLVertexInfo : LabelMarkup::Link {
        // One for each line that the link takes, where the label takes touches for it.
        std::vector<Rect> box;
    };

    std::string wrapText(std::string value) const;
    std::string getRawCustomRichText() const;
    std::string populateCustomRichText();
    const URLVertexInfo* LinkAt(Vector2 point) const;
    Routine ITypewriterMotion(DelegateMethod callback);

    // These are in UILabelMesh.cpp.
    void OnPopulateTextMesh(UI::MeshBuilder& toFill);
    void populateLSpriteMesh(Stream& uivertexs);
    void populateUrlMesh(Stream& uivertexs);
    static std::vector<Rect> HitAreas(const URLVertexInfo& link, const Stream& uivertexs);
    void AddUnderLines(const URLVertexInfo& link, Stream& uivertexs) const;
    void addUnderLineToVertex(Vector3 pmin, Vector3 pmax, Stream& uivertexs, Color32 vcolor) const;
    void populateOutLineMesh(std::span<const Vertex> glyphs, UI::MeshBuilder& toFill) const;
    Vertex fillOutLineVertex(Vertex value, Vector2 offset) const;

    Handle<UILabelSprite> mUILabelSprite;
    std::vector<URLVertexInfo> mListURLVertexInfo;
    std::string mTypeWriterCache;
};

}  // namespace Orvik
