#pragma once

#include "orvik/world/effects/CurvePlayers.h"
#include "orvik/world/effects/EffectPlayers.h"

namespace Orvik {

// The players of one effect, as they were authored. No list has an empty entry.
class FXEffectDataSet : public Object {
public:
    template <class T>
    using Players = std::vector<Ref<T>>;

    static void Describe(Fields<FXEffectDataSet>& fields);

    // All of them, in the order of the lists below. Merged on first use.
    const Players<BaseEffect>& ListDataSets();

    Players<FX_ParticlePlayer> particlePlayers;
    Players<FX_AnimationPlayer> animationPlayers;
    Players<FX_RenderColor> renderColors;
    Players<FX_RenderUV> renderUVs;
    Players<FX_RenderValue> renderValues;
    Players<FX_TimeScale> timeScales;
    Players<FX_TweenEuler> tweenEulers;
    Players<FX_TweenPosition> tweenPositions;
    Players<FX_TweenScale> tweenScales;
    Players<FX_Chain> chains;
    Players<FX_Sound> sounds;

private:
    Players<BaseEffect> mListDataSets;
};

}  // namespace Orvik
