#pragma once

#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Orvik {

// A table that is walked in the order in which its keys were first set. An entry stays where it is until it is
// removed, and a walk reaches what is added during it.
template <class K, class V>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) (*this)[key] = value;
    }
    OrderedMap& operator=(OrderedMap other) {
        mEntries.swap(other.mEntries);
        mPlaces.swap(other.mPlaces);
        return *this;
    }
    ~OrderedMap() = default;

    // Adds the key at the end when it is missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        mEntries.emplace_back(std::piecewise_construct, std::tie(key), std::tuple());
        return mPlaces.emplace(key, std::prev(mEntries.end())).first->second->second;
    }

    // Leaves a key that is there as it is.
    void TryAdd(const K& key, V value) {
        if (!Find(key)) (*this)[key] = std::move(value);
    }

    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const auto place = mPlaces.find(key);
        return place == mPlaces.end() ? nullptr : &place->second->second;
    }

    void Remove(const K& key) {
        if (const auto place = mPlaces.extract(key)) mEntries.erase(place.mapped());
    }
    template <class Test>
    void RemoveIf(Test isUnwanted) {
        for (auto entry = mEntries.begin(); entry != mEntries.end();) {
            const auto& [key, value] = *entry++;
            if (isUnwanted(value)) Remove(key);
        }
    }
    void Clear() { *this = {}; }

    std::size_t Count() const { return mEntries.size(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    using Entries = std::list<std::pair<const K, V>>;

    Entries mEntries;
    std::unordered_map<K, typename Entries::iterator> mPlaces;
};

}  // namespace Orvik
