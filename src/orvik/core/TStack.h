#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "orvik/core/Debugger.h"

namespace Orvik {

// A stack of a fixed capacity that never reallocates. Where there is no element it gives T(), which is null for a
// pointer, a Ref or a Handle. It takes no lock.
template <class T>
class TStack {
public:
    explicit TStack(int maxCount) : mObjects(static_cast<size_t>(std::max(maxCount, 0))) {}

    int Count() const { return mTotalCount; }
    // Every slot, bottom first; those from Count() on are empty.
    const std::vector<T>& Objects() const { return mObjects; }
    auto begin() const { return mObjects.begin(); }
    auto end() const { return mObjects.end(); }

    // False, and an error is logged, when it is full.
    bool Push(T param) {
        if (mTotalCount == std::ssize(mObjects)) {
            Debugger::Error(fmt::format("TStack[{}] is Full", mObjects.size()));
            return false;
        }
        mObjects[mTotalCount++] = std::move(param);
        return true;
    }
    T Pop() { return mTotalCount > 0 ? std::exchange(mObjects[--mTotalCount], T()) : T(); }
    T TopValue() const { return mTotalCount > 0 ? mObjects[mTotalCount - 1] : T(); }

    bool ContainsValue(const T& param) const { return PositionOf(param) != 0; }
    bool CheckInStack(const T& param) const { return ContainsValue(param); }

    // A value stands for the lowest equal element. A position counts up from 1, the bottom, or down from -1, the top.
    bool SetTop(const T& value) { return ContainsValue(value) && MoveToTop(PositionOf(value)); }
    bool SetTopAt(int index) { return MoveToTop(index); }
    bool SetTopAt(const T& param)
        requires(!std::same_as<T, int>)
    {
        return SetTop(param);
    }
    bool Remove(const T& param) { return ContainsValue(param) && RemoveAt(PositionOf(param)); }
    bool RemoveAt(int index) {
        if (!MoveToTop(index)) return false;
        Pop();
        return true;
    }

    void Clear() {
        while (mTotalCount > 0) Pop();
    }
    void Dispose() { Clear(); }

    // A walk from the top down, for a stack that is not empty.
    void ResetStackIdxPtr() { mStackIdxPtr = std::max(mTotalCount - 1, 0); }
    bool MoveNextStackIdxPtr() { return --mStackIdxPtr >= 0; }
    T GetStackIdxPtr() const {
        if (mStackIdxPtr < 0) Debugger::Error("StackIdxPrr is out of Index");
        return mStackIdxPtr >= 0 && mStackIdxPtr < mTotalCount ? mObjects[mStackIdxPtr] : T();
    }

private:
    // 0 when it is not there.
    int PositionOf(const T& value) const {
        const auto slot = static_cast<int>(std::find(begin(), begin() + mTotalCount, value) - begin());
        return slot < mTotalCount ? slot + 1 : 0;
    }

    bool MoveToTop(int index) {
        if (index == 0 || index > mTotalCount || index < -mTotalCount) {
            Debugger::Warn(index == 0
                               ? "TStack.RemoveAt(0) is Invalid"
                               : fmt::format("TStack.RemoveAt({}) out of range,TotalCount[{}]", index, mTotalCount));
            return false;
        }
        const auto slot = mObjects.begin() + (index > 0 ? index - 1 : mTotalCount + index);
        std::rotate(slot, slot + 1, mObjects.begin() + mTotalCount);
        return true;
    }

    std::vector<T> mObjects;
    int mTotalCount = 0;
    int mStackIdxPtr = 0;
};

}  // namespace Orvik
