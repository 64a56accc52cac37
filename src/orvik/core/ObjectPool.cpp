#include "orvik/core/ObjectPool.h"

namespace Orvik {

void ObjectPool::Push(const Value& groupType, const Value& target) {
    if (!target.IsNull()) mPool.Push(groupType, target);
}

void ObjectPool::Clear() {
    // Emptied first, since the callback may use the pool.
    Value::Array released;
    for (const auto& [key, group] : mPool.Pool()) {
        while (!group->IsEmpty()) released.push_back(group->PopHead());
    }
    for (const Value& object : released) mObjectReleaseMethod.CallIfSet(object);
}

}  // namespace Orvik
