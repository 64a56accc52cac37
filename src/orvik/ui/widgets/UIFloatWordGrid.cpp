/*
 * Makes a pooled item for each text, lets newer texts push older ones up, and gives the items back
 * when their time is over. Each word keeps its own life and glide, which the update advances
 * together. A push restarts the glide from wherever the word is at that moment, so pushes in quick
 * succession add up without a jump.
 */
#include "orvik/ui/widgets/UIFloatWordGrid.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIFloatWordGrid> kUIFloatWordGrid;

void UIFloatWordGrid::Describe(Fields<UIFloatWordGrid>& fields) {
    fields.Base<Updatable>();
    fields("FloatwordName", &UIFloatWordGrid::FloatwordName)("LabelKey", &UIFloatWordGrid::LabelKey);
    fields("SpaceValue", &UIFloatWordGrid::SpaceValue)("DecayTime", &UIFloatWordGrid::DecayTime);
    fields("SpeedFloat", &UIFloatWordGrid::SpeedFloat)("curve", &UIFloatWordGrid::curve);
}

void UIFloatWordGrid::SetValue(const Value& value) {
    const auto* word = value.If<std::string>();
    if (!value.IsNull()) GenFloatWord(word ? *word : "");
}

void UIFloatWordGrid::GenFloatWord(const std::string& word, int labelSize, float spriteSize) {
    UIItem* item = GameUIMgr::GetInstance().LoadItem(FloatwordName);
    if (!item) return Debugger::Error(fmt::format("FloatWord Item[{}] Load Failed", FloatwordName));
    if (auto* label = item->Get<UILabel>(LabelKey)) {
        label->SetFontSize(labelSize);
        label->LabelSpriteSize = spriteSize;
        label->SetText(word);
    }
    item->transform().SetParent(&transform(), false);
    item->transform().SetLocalPosition({});
    item->transform().SetLocalScale(Vector3(1));

    // Done before the new word joins the list, so that it stays at the spot itself.
    for (FloatWord& older : mListFloatWord) older.Rise(SpaceValue);
    mListFloatWord.push_back({.item = item, .life = DecayTime});
}

void UIFloatWordGrid::Update() {
    std::vector<FloatWord> over;
    for (FloatWord& word : mListFloatWord) {
        word.Update(curve, SpeedFloat);
        if (word.life <= 0) over.push_back(word);
    }
    // Before the resets, which may call out and make new words.
    std::erase_if(mListFloatWord, [](const FloatWord& word) { return word.life <= 0; });
    for (const FloatWord& word : over) word.Reset();
}

void UIFloatWordGrid::FloatWord::Rise(float height) {
    if (item) sourcePos = item->transform().LocalPosition();
    // The goal adds up while the start is read afresh: a word pushed twice by 30 heads for 60,
    // even if it had only reached 12.
    directPos.y += height;
    progress = 0;
}

void UIFloatWordGrid::FloatWord::Update(const Curve& curve, float speed) {
    // Counted before the check for the item, so that a word whose item was destroyed still runs
    // out and leaves the list.
    life -= Time::UnscaledDeltaTime();
    if (!item || progress >= 1) return;
    // At a speed of 4 a glide takes a quarter of a second.
    progress = Clamp01(progress + Time::UnscaledDeltaTime() * speed);
    item->transform().SetLocalPosition(LerpUnclamped(sourcePos, directPos, curve.Evaluate(progress)));
}

void UIFloatWordGrid::FloatWord::Reset() const {
    if (item) item->OnReset();
    // Asked again, because the reset may have destroyed the item.
    if (item) ResourceMgr::GetInstance().Recover(&item->sceneObject());
}

}  // namespace Orvik
