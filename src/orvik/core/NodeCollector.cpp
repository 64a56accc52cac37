#include "orvik/core/NodeCollector.h"

namespace Orvik {

NodeCollector::NodeCollector() {
    mCollector = this;
    mNext = this;
    mPrevious = this;
}

NodeCollector::~NodeCollector() {
    Clear();
    mCollector = nullptr;
    mNext = nullptr;
}

void NodeCollector::InsertTail(const Value& obj) {
    Wrap(obj)->AttachTo(Previous());
}

void NodeCollector::Insert(int pos, const Value& obj) {
    const Ref<Node> node = Wrap(obj);
    const Node* successor = GetNode(pos);
    node->AttachTo(successor ? successor->Previous() : Previous());
}

void NodeCollector::RemoveAt(int pos) {
    if (Node* node = GetNode(pos)) Discard(*node);
}

void NodeCollector::Clear() {
    while (!IsEmpty()) Discard(*Next());
    Reset();
}

void NodeCollector::Dispose() {
    Clear();
    ClearWrapNode();
}

Node* NodeCollector::GetNode(int pos) const {
    return FindIf<Node>([&](const Node&) { return pos-- <= 1; });
}

Value NodeCollector::Item(int pos) const {
    Node* node = GetNode(pos);
    return node ? node->Refer() : Value();
}

Node* NodeCollector::Find(const Value& obj) const {
    return FindIf<Node>([&](Node& node) { return node.Refer() == obj; });
}

bool NodeCollector::MoveNext() {
    if (IsEmpty()) Reset();
    if (mResumeAfter->Next() == this) return false;
    mResumeAfter = mResumeAfter->Next();
    mNodeCurrent = mResumeAfter;
    return true;
}

void NodeCollector::Seek(int pos) {
    Node* node = pos > 0 ? GetNode(pos) : nullptr;
    mResumeAfter = node ? node : this;
    mNodeCurrent = node;
}

Ref<Node> NodeCollector::Wrap(const Value& obj) {
    if (Node* node = obj.As<Node>()) return node;
    if (mWrapNodeBuffer.empty()) return New<Node>(obj);
    Ref<Node> wrapper = std::move(mWrapNodeBuffer.back());
    mWrapNodeBuffer.pop_back();
    wrapper->SetRefer(obj);
    return wrapper;
}

Value NodeCollector::Take(Node& node) {
    if (&node == this) return {};
    Value refer = node.Refer();
    if (checkIfWrapNode(node)) {
        Discard(node);
    } else {
        node.Break();
    }
    return refer;
}

void NodeCollector::Discard(Node& node) {
    const Ref<Node> kept = &node;
    // Whoever brings wrappers of their own class never asks for a spare one, so those would only pile up.
    const bool isReusable = checkIfWrapNode(node) && typeid(node) == typeid(Node);
    node.Break();
    node.Dispose();
    if (isReusable) mWrapNodeBuffer.push_back(kept);
}

void NodeCollector::OnLinked(Node& node) {
    ++mCount;
    node.mWalkDepth = mWalkDepthNow;
}

void NodeCollector::OnUnlinked(const Node& node, Node& previous) {
    --mCount;
    if (mResumeAfter == &node) mResumeAfter = &previous;
}

}  // namespace Orvik
