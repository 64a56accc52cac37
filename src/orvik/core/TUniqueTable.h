#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "orvik/core/Delegates.h"

namespace Orvik {

// Hands out handles for values, from 1 upward and never the same twice. V is a Ref, or anything with a std::hash.
template <class V>
class TUniqueTable {
public:
    // 0 when the value is there already. Throws when the handles are used up.
    uint32_t Push(V value) {
        if (mValues.contains(IdentityOf(value))) return 0;
        const uint32_t id = GenUniqueCode();
        mValues.insert(IdentityOf(value));
        mMap.emplace(id, std::move(value));
        return id;
    }

    // V() for a handle without a value.
    V Get(uint32_t id) const {
        const auto found = mMap.find(id);
        return found == mMap.end() ? V() : found->second;
    }
    V operator[](uint32_t id) const { return Get(id); }
    size_t Count() const { return mMap.size(); }

    void Remove(uint32_t id) {
        if (const auto entry = mMap.extract(id)) mValues.erase(IdentityOf(entry.mapped()));
    }
    void Clear() {
        mValues.clear();
        mMap.clear();
    }
    void Dispose() { Clear(); }

private:
    static auto IdentityOf(const V& value) {
        if constexpr (requires { value.Get(); }) {
            return value.Get();
        } else {
            return value;
        }
    }

    uint32_t GenUniqueCode() {
        if (mUniqueCode == UINT32_MAX) throw RangeError("The table has no handles left");
        return ++mUniqueCode;
    }

    uint32_t mUniqueCode = 0;
    std::unordered_map<uint32_t, V> mMap;
    std::unordered_set<decltype(IdentityOf(V()))> mValues;
};

}  // namespace Orvik
