/*
 * Reads the player lists of an effect from authored data, copies them when the effect is cloned,
 * and merges them into one list of base players on request. The codec handles a list item by item,
 * so that an authored null never becomes an entry.
 */
#include "orvik/world/effects/FXEffectDataSet.h"

// An authored null among the players is left out.
template <std::derived_from<Orvik::BaseEffect> T>
struct Engine::FieldCodec<std::vector<Runtime::Ref<T>>> {
    static void Read(const Data& data, std::vector<Ref<T>>& field, References& references) {
        for (const Data& item : data.Items()) {
            // The test comes before emplace_back, which would already leave an empty Ref behind:
            // the items a, null, b give two entries.
            if (!item.IsNull()) FieldCodec<Ref<T>>::Read(item, field.emplace_back(), references);
        }
    }
    static void Copy(const std::vector<Ref<T>>& from, std::vector<Ref<T>>& to, const Cloning& cloning) {
        for (const Ref<T>& player : from) FieldCodec<Ref<T>>::Copy(player, to.emplace_back(), cloning);
    }
};

namespace Orvik {

void FXEffectDataSet::Describe(Fields<FXEffectDataSet>& fields) {
    using Self = FXEffectDataSet;
    fields("particlePlayers", &Self::particlePlayers)("animationPlayers", &Self::animationPlayers);
    fields("renderColors", &Self::renderColors)("renderUVs", &Self::renderUVs)("renderValues", &Self::renderValues);
    fields("timeScales", &Self::timeScales);
    fields("tweenEulers", &Self::tweenEulers)("tweenPositions", &Self::tweenPositions);
    fields("tweenScales", &Self::tweenScales)("chains", &Self::chains)("sounds", &Self::sounds);
}

const FXEffectDataSet::Players<BaseEffect>& FXEffectDataSet::ListDataSets() {
    const auto merge = [this](const auto&... lists) {
        (mListDataSets.insert(mListDataSets.end(), lists.begin(), lists.end()), ...);
    };
    // Empty stands for "not merged yet". Once players have been merged, later changes to the
    // separate lists do not reach this one; with no players at all, the merge just runs again on
    // each call.
    if (mListDataSets.empty()) {
        merge(particlePlayers, animationPlayers, renderColors, renderUVs, renderValues, timeScales, tweenEulers,
              tweenPositions, tweenScales, chains, sounds);
    }
    return mListDataSets;
}

}  // namespace Orvik
