#pragma once

#include "orvik/core/Delegates.h"

namespace Orvik {

class NodeCollector;

// A node of a doubly linked list, which stands for itself or wraps another value. It keeps the node after it and only
// watches the one before, so a list lives as long as its head. Main thread only.
//
// Scripts may link nodes in any way they like, but never break a NodeCollector's ring: a node leaves its ring before
// any of its links is written, and nothing outside a ring writes the links inside it.
class Node : public Object {
public:
    Node() = default;
    explicit Node(const Value& refer) { SetRefer(refer); }
    Node(const Node&) = delete;
    ~Node() override;

    // Nothing once the node has been disposed.
    Value Refer() { return mStandsForItself ? Value(this) : mRefer; }
    Node* Next() const { return mNext; }
    Node* Previous() const { return mPrevious; }
    void SetRefer(const Value& refer);
    void SetNext(Node* next);
    void SetPrevious(Node* previous);

    bool StandsForItself() const { return mStandsForItself; }
    // The ring that the node is in, if any.
    NodeCollector* Collector() const { return mCollector; }

    // Unlinks the node and joins its neighbours.
    void Break();
    // Links the node right after `node`.
    void AttachTo(Node* node);
    // Forgets the referent and both links.
    virtual void Dispose();

private:
    friend class NodeCollector;

    bool IsSentinel() const;
    // False for the collector itself, which cannot leave.
    bool LeaveRing();

    Value mRefer;
    Held<Node> mNext;
    Handle<Node> mPrevious;
    NodeCollector* mCollector = nullptr;
    // How many visits of the current walk, each adding the next, led to this node.
    int mWalkDepth = 0;
    bool mStandsForItself = true;
};

}  // namespace Orvik
