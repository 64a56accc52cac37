#pragma once

#include <unordered_map>

#include "platform/runtime/Object.h"

namespace Device {

// The GL counterparts of one kind of asset: made on first use, and dropped some time after the asset has ended. So
// assets know nothing of GL, and may end anywhere, also after the context has.
template <class Asset, class Counterpart>
class GlCache {
public:
    Counterpart& operator[](const Asset& asset) {
        auto found = mEntries.find(&asset);
        if (found != mEntries.end() && found->second.asset) return found->second.counterpart;
        // An entry that is left over belongs to an earlier asset at the same address.
        if (found != mEntries.end()) mEntries.erase(found);
        return mEntries.try_emplace(&asset, asset).first->second.counterpart;
    }

    void DropEnded() {
        std::erase_if(mEntries, [](const auto& entry) { return !entry.second.asset; });
    }

private:
    struct Entry {
        explicit Entry(const Asset& asset) : asset(&asset), counterpart(asset) {}

        Runtime::Handle<const Asset> asset;
        Counterpart counterpart;
    };

    std::unordered_map<const Asset*, Entry> mEntries;
};

}  // namespace Device
