#pragma once

// Typed views of the node lists, for holding objects of one class.

#include "orvik/core/NodePool.h"

namespace Orvik {

template <class T>
class TNode : public Node {
public:
    explicit TNode(T* data) : Node(data) {}

    T* Data() { return Refer().template As<T>(); }
};

template <class T>
class INodeEnumerator {
public:
    virtual ~INodeEnumerator() = default;

    virtual bool MoveNext() = 0;
    virtual T* Current() const = 0;
    virtual void Reset() = 0;
};

template <class T>
class TNodeCollect : public INodeEnumerator<T> {
public:
    int Count() const { return mNodes.Count(); }
    void Clear() { mNodes.Clear(); }

    bool MoveNext() override { return mNodes.MoveNext(); }
    T* Current() const override { return mNodes.Current() ? mNodes.Current()->Refer().template As<T>() : nullptr; }
    void Reset() override { mNodes.Reset(); }

protected:
    NodeCollector mNodes;
};

template <class T>
class TNodeList : public TNodeCollect<T> {
public:
    void Add(T& item) { this->mNodes.InsertTail(New<TNode<T>>(&item)); }
    bool Remove(T& item) {
        Node* node = this->mNodes.Find(&item);
        if (node) node->Dispose();
        return node != nullptr;
    }
};

template <class T>
class TNodeStack : public TNodeCollect<T> {
public:
    void Push(T& item) { this->mNodes.InsertHead(New<TNode<T>>(&item)); }
    Held<T> Pop() { return this->mNodes.PopHead().template As<T>(); }
};

template <class T>
class TObjectPool {
public:
    void Push(const Value& groupType, T& target) { mPool.Push(groupType, &target); }
    Held<T> Pop(const Value& groupType) { return mPool.Pop<T>(groupType); }
    void Clear() { mPool.Clear(); }

private:
    NodePool mPool{"TObjectPool"};
};

}  // namespace Orvik
