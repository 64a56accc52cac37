#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Runtime {

// A list whose elements call out. During a walk it may be added to, removed from, cleared or walked again: what is
// removed is not visited any more, and what is added waits for the next walk. The list itself must outlive the walk.
//
// T is a pointer, a Ref, a Handle or a Delegate. An element that has gone empty counts as removed.
template <class T>
class WalkList {
public:
    void Add(T item) { mItems.push_back(std::move(item)); }

    // Removes the first equal element.
    bool Remove(const T& item) {
        const auto found = std::find(mItems.begin(), mItems.end(), item);
        if (!item || found == mItems.end()) return false;
        *found = T();
        Compact();
        return true;
    }

    void Clear() {
        std::fill(mItems.begin(), mItems.end(), T());
        Compact();
    }

    bool Contains(const T& item) const { return item && std::find(mItems.begin(), mItems.end(), item) != mItems.end(); }
    size_t Count() const { return static_cast<size_t>(std::count_if(mItems.begin(), mItems.end(), IsSet)); }
    bool IsEmpty() const { return std::none_of(mItems.begin(), mItems.end(), IsSet); }

    template <class Visitor>
    void Walk(Visitor&& visit) {
        const Walking walking(*this);
        for (size_t i = 0, count = mItems.size(); i < count; ++i) {
            // A copy, since the visit may move or drop the element.
            if (T item = mItems[i]) visit(item);
        }
    }

private:
    struct Walking {
        explicit Walking(WalkList& list) : list(list) { ++list.mWalks; }
        ~Walking() {
            --list.mWalks;
            list.Compact();
        }
        WalkList& list;
    };

    static bool IsSet(const T& item) { return static_cast<bool>(item); }

    void Compact() {
        if (mWalks == 0) std::erase_if(mItems, [](const T& item) { return !item; });
    }

    std::vector<T> mItems;
    int mWalks = 0;
};

}  // namespace Runtime
