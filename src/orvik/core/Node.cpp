#include "orvik/core/Node.h"

#include "orvik/core/NodeCollector.h"

namespace Orvik {
namespace {

// Frees a chain link by link. Left to the destructors, a long one would overflow the stack.
void DropInTurn(Value& refer, Held<Node>& next) {
    using Links = std::pair<Value, Held<Node>>;
    thread_local std::vector<Links>* waiting = nullptr;

    std::vector<Links> queue;
    const bool isOutermost = !waiting;
    if (isOutermost) waiting = &queue;
    waiting->emplace_back(std::exchange(refer, {}), std::exchange(next, {}));
    while (!queue.empty()) {
        const Links dropped = std::move(queue.back());
        queue.pop_back();
    }
    if (isOutermost) waiting = nullptr;
}

}  // namespace

Node::~Node() {
    if (mCollector) Break();
    if (mNext || !mRefer.IsNull()) DropInTurn(mRefer, mNext);
}

void Node::SetRefer(const Value& refer) {
    mStandsForItself = refer.As<Node>() == this;
    mRefer = mStandsForItself ? Value() : refer;
}

void Node::SetNext(Node* next) {
    const Ref<Node> self = this;
    if (LeaveRing()) mNext = next;
}

void Node::SetPrevious(Node* previous) {
    const Ref<Node> self = this;
    if (LeaveRing()) mPrevious = previous;
}

void Node::Break() {
    if (IsSentinel()) return;
    const Ref<Node> self = this;
    const Held<Node> next = std::exchange(mNext, {});
    const Held<Node> previous = std::exchange(mPrevious, {});
    if (next && next->mCollector == mCollector) next->mPrevious = previous;
    if (previous && previous->mCollector == mCollector) previous->mNext = next;
    if (mCollector) std::exchange(mCollector, nullptr)->OnUnlinked(*this, *previous);
}

void Node::AttachTo(Node* node) {
    const Ref<Node> self = this;
    if (!node || node == this || !LeaveRing()) return;
    mCollector = node->mCollector;
    mPrevious = node;
    mNext = std::exchange(node->mNext, this);
    if (mNext && mNext->mCollector == mCollector) mNext->mPrevious = this;
    if (mCollector) mCollector->OnLinked(*this);
}

void Node::Dispose() {
    const Ref<Node> self = this;
    if (!LeaveRing()) return;
    mNext = nullptr;
    mPrevious = nullptr;
    SetRefer({});
}

bool Node::IsSentinel() const {
    return mCollector == this;
}

bool Node::LeaveRing() {
    if (mCollector) Break();
    return !mCollector;
}

}  // namespace Orvik
