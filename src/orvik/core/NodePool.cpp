#include "orvik/core/NodePool.h"

#include <fmt/core.h>

namespace Orvik {

void NodePool::Push(const Value& groupType, const Value& obj) {
    std::unique_ptr<NodeCollector>& group = mPool[groupType];
    if (!group && !mCollectorBuffer.empty()) {
        group = std::move(mCollectorBuffer.back());
        mCollectorBuffer.pop_back();
    }
    if (!group) group = std::make_unique<NodeCollector>();
    group->InsertHead(obj);
}

Value NodePool::Pop(const Value& groupType) {
    NodeCollector* group = GetNodeCollector(groupType);
    return group ? group->PopHead() : Value();
}

NodeCollector* NodePool::GetNodeCollector(const Value& groupType) const {
    const auto* group = mPool.Find(groupType);
    return group ? group->get() : nullptr;
}

int NodePool::TotalCount() const {
    int total = 0;
    for (const auto& [key, group] : mPool) total += group->Count();
    return total;
}

void NodePool::Clear() {
    for (auto& [key, group] : mPool) {
        group->Clear();
        mCollectorBuffer.push_back(std::move(group));
    }
    mPool.Clear();
}

void NodePool::Dispose() {
    Clear();
    mCollectorBuffer.clear();
}

std::string NodePool::ToString() const {
    int typeCount = 0;
    std::string lines;
    for (const auto& [key, group] : mPool) {
        if (group->IsEmpty()) continue;
        ++typeCount;
        lines += fmt::format("\r\r{} ({})\n", key.ToString(), group->Count());
    }
    return fmt::format("[ {} ]  type_count:<{}>  element_count:<{}>\n{}", mPoolType.ToString(), typeCount, TotalCount(),
                       lines);
}

}  // namespace Orvik
