/*
 * Keeps used containers for their memory in two ways. ContainerPool lends pointers out of one pool
 * for the process and empties a container when it comes back. ContainerCache moves a single spare
 * per thread out and in by value, and empties it when it is taken.
 */
#pragma once

// Containers that are used again instead of being made anew, so that their memory is.

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "orvik/core/Debugger.h"

namespace Orvik {

// Lends out instances, which it owns and never drops. Main thread only.
template <class T>
class StackObjectPool {
public:
    // The element released last is lent first. It comes as it was left, since this class resets
    // nothing.
    T* Get() {
        if (mIdle.empty()) return &mAll.emplace_back();
        T* element = mIdle.back();
        mIdle.pop_back();
        return element;
    }

    void Release(T* element) {
        // A second release would put the pointer in the idle list twice, and two borrowers would
        // then share one element. The search is linear in the number of idle elements.
        if (std::ranges::count(mIdle, element) != 0) {
            return Debugger::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        mIdle.push_back(element);
    }

    int countAll() const { return static_cast<int>(mAll.size()); }
    int countInactive() const { return static_cast<int>(mIdle.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    // A deque does not move its elements when it grows at the end, so the pointers already lent
    // stay valid.
    std::deque<T> mAll;
    std::vector<T*> mIdle;
};

// The process's pool of empty containers of one type.
template <class Container>
class ContainerPool {
public:
    static Container* Get() { return Pool().Get(); }
    static void Release(Container* toRelease) {
        if (!toRelease) return;
        // Emptied before it joins the idle list, so that Get hands out empty containers.
        toRelease->clear();
        Pool().Release(toRelease);
    }

private:
    static StackObjectPool<Container>& Pool() {
        static auto& pool = *new StackObjectPool<Container>;
        return pool;
    }
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;
template <class K, class V>
using DictionaryPool = ContainerPool<std::unordered_map<K, V>>;
template <class T>
using QueuePool = ContainerPool<std::deque<T>>;

// One spare container for each thread.
template <class Container>
class ContainerCache {
public:
    static Container Acquire() {
        sCache.clear();
        // Leaves an empty container behind, so a second Acquire before the Release gets a new one
        // and not the one in use.
        return std::exchange(sCache, {});
    }
    // Replaces the spare that was there, so one container at most is kept for the thread.
    static void Release(Container container) { sCache = std::move(container); }

private:
    static inline thread_local Container sCache;
};

template <class T>
using ListCache = ContainerCache<std::vector<T>>;

class StrBuilderCache : public ContainerCache<std::string> {
public:
    static std::string Acquire(size_t capacity) {
        std::string builder = ContainerCache::Acquire();
        builder.reserve(capacity);
        return builder;
    }
    static std::string GetStringAndRelease(std::string builder) {
        // A copy on purpose: moving the text out would give away the very buffer that the cache is
        // to keep.
        std::string text = builder;
        Release(std::move(builder));
        return text;
    }
};

}  // namespace Orvik
