#pragma once

#include "orvik/core/NodePool.h"

namespace Orvik {

// Objects that wait to be used again, in groups by key.
class ObjectPool : public Object {
public:
    void SetObjectReleaseMethod(DelegateMethod method) { mObjectReleaseMethod = std::move(method); }

    // Nothing is ignored.
    virtual void Push(const Value& groupType, const Value& target);
    // The most recently pushed, or nothing.
    virtual Value Pop(const Value& groupType) { return mPool.Pop(groupType); }
    // Hands every object to the release callback.
    virtual void Clear();
    // Forgets every object without that.
    virtual void Dispose() { mPool.Dispose(); }

    std::string ToString() const override { return mPool.ToString(); }

protected:
    NodePool mPool{"ObjectPool"};
    DelegateMethod mObjectReleaseMethod;
};

}  // namespace Orvik
