#pragma once

#include <memory>

#include "orvik/core/NodeCollector.h"
#include "orvik/core/OrderedMap.h"

namespace Orvik {

// Values in groups by key; each group is a stack. A group stays, also when it is empty, until Clear.
class NodePool : public Object {
public:
    using Groups = OrderedMap<Value, std::unique_ptr<NodeCollector>>;

    explicit NodePool(Value poolType = "NodePool") : mPoolType(std::move(poolType)) {}

    void Push(const Value& groupType, const Value& obj);
    // The most recently pushed, or nothing.
    Value Pop(const Value& groupType);
    template <class T>
    Held<T> Pop(const Value& groupType) {
        return Pop(groupType).As<T>();
    }

    // Null for a key that was never used.
    NodeCollector* GetNodeCollector(const Value& groupType) const;
    const Groups& Pool() const { return mPool; }
    const Value& PoolType() const { return mPoolType; }
    // What the groups hold, also after a node was unlinked from one directly.
    int TotalCount() const;
    int Count() const { return TotalCount(); }
    int CollectorBufferCount() const { return static_cast<int>(mCollectorBuffer.size()); }

    void Clear();
    void Dispose();
    std::string ToString() const override;

private:
    Value mPoolType;
    Groups mPool;
    std::vector<std::unique_ptr<NodeCollector>> mCollectorBuffer;
};

}  // namespace Orvik
