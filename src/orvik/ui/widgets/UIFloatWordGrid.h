#pragma once

#include "orvik/ui/UIItem.h"
#include "platform/engine/math/Curve.h"

namespace Orvik {

// Short texts that appear at one spot, push the older ones up, and go after a while. All in unscaled time.
class UIFloatWordGrid : public Updatable<ScriptComponent>, public IReset {
public:
    static constexpr int kLabelSize = 24;
    static constexpr float kSpriteSize = 30;

    static void Describe(Fields<UIFloatWordGrid>& fields);

    void GenFloatWord(const std::string& word, int labelSize = kLabelSize, float spriteSize = kSpriteSize);
    // A text is a new word, and any other value an empty one. Nothing is ignored.
    void SetValue(const Value& value) override;
    // The words live on.
    void OnReset() override {}

    // The template of a word, and the key of the label in it.
    std::string FloatwordName;
    std::string LabelKey = "text";
    // How far each newer word pushes.
    float SpaceValue = 30;
    // A word's life, in seconds.
    float DecayTime = 3;
    // Glides a second.
    float SpeedFloat = 4;
    Curve curve = Curve::Linear(0, 0, 1, 1);

private:
    struct FloatWord {
        void Rise(float height);
        void Update(const Curve& curve, float speed);
        void Reset() const;

        Handle<UIItem> item;
        float life = 0;
        float progress = 0;
        Vector3 sourcePos;
        Vector3 directPos;
    };

    void Update() override;

    std::vector<FloatWord> mListFloatWord;
};

}  // namespace Orvik
