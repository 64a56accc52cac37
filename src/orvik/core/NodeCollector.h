#pragma once

#include <vector>

#include "orvik/core/Node.h"

namespace Orvik {

// A ring of nodes whose head is the collector itself. Its cursor survives the removal of any nodes, the one that it
// stands on included. A value that is no node is linked through a wrapper, and wrappers are used again.
//
// Positions count from 1, and 0 or less means the first. A collector is a member or a local, never made by New.
class NodeCollector final : public Node {
public:
    NodeCollector();
    ~NodeCollector() override;

    void InsertHead(const Value& obj) { Wrap(obj)->AttachTo(this); }
    void InsertTail(const Value& obj);
    // `obj` gets that position, or the last.
    void Insert(int pos, const Value& obj);

    // Each gives what the node stood for; nothing when the ring is empty.
    Value PopHead() { return Take(*Next()); }
    Value PopTail() { return Take(*Previous()); }
    Value Pop() { return PopHead(); }
    // These dispose the nodes.
    void RemoveAt(int pos);
    void Clear();
    void Dispose() override;

    int Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }
    // Null, and nothing, beyond the end.
    Node* GetNode(int pos) const;
    Value Item(int pos) const;
    // The first node that stands for `obj`, or null.
    Node* Find(const Value& obj) const;
    // The first T that passes the test, or null. The cursor stays where it is.
    template <class T, class Test>
    T* FindIf(Test test) const {
        for (Node* node = Next(); node != this; node = node->Next()) {
            if (auto* candidate = As<T>(node); candidate && test(*candidate)) return candidate;
        }
        return nullptr;
    }

    bool MoveNext();
    // Null before the first step.
    Node* Current() const { return mNodeCurrent; }
    void Reset() { Seek(0); }
    // For 0 or less, and beyond the end, the next step gives the first node.
    void Seek(int pos);
    NodeCollector& GetEnumerator() { return *this; }

    // Moves the cursor over every T. What a visit appends is visited in the same walk, up to kMaxWalkDepth visits that
    // each append the next: so a callback that keeps adding itself cannot hang the frame. Inside a walk, does nothing.
    template <class T, class Visitor>
    void Walk(Visitor visit) {
        if (mWalkDepthNow > 0) return;
        const WalkEnd end{*this};
        for (Reset(); MoveNext();) {
            mWalkDepthNow = std::exchange(mNodeCurrent->mWalkDepth, 0) + 1;
            const Ref<T> node = As<T>(mNodeCurrent);
            if (node && mWalkDepthNow <= kMaxWalkDepth) visit(*node);
        }
    }
    static constexpr int kMaxWalkDepth = 32;

    static bool checkIfWrapNode(const Node& node) { return !node.StandsForItself(); }
    int WrapNodeCount() const { return static_cast<int>(mWrapNodeBuffer.size()); }
    void ClearWrapNode() { mWrapNodeBuffer.clear(); }

private:
    friend class Node;

    struct WalkEnd {
        ~WalkEnd() {
            collector.mWalkDepthNow = 0;
            collector.Reset();
        }
        NodeCollector& collector;
    };

    Ref<Node> Wrap(const Value& obj);
    Value Take(Node& node);
    void Discard(Node& node);
    void OnLinked(Node& node);
    void OnUnlinked(const Node& node, Node& previous);

    Held<Node> mNodeCurrent;
    // The cursor's node while that is in the ring, else the nearest before it that still is.
    Node* mResumeAfter = this;
    std::vector<Ref<Node>> mWrapNodeBuffer;
    int mCount = 0;
    int mWalkDepthNow = 0;
};

}  // namespace Orvik
