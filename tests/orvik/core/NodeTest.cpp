/*
 * Tests the linked nodes and what is built on them: rings with a cursor, and pools, lists and
 * stacks of values or objects. Nodes are linked in both directions and may carry a value or stand
 * for themselves. The tests change links in the middle of walks and check that order, counts and
 * ownership still hold.
 */
#include "orvik/core/ObjectPool.h"
#include "orvik/core/TNode.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

// Positions start at 1, so the loop includes Count().
std::string Listing(const NodeCollector& ring) {
    std::string listing;
    for (int pos = 1; pos <= ring.Count(); ++pos) listing += ring.Item(pos).ToString();
    return listing;
}

void Fill(NodeCollector& ring, std::string_view letters) {
    for (const char letter : letters) ring.InsertTail(std::string(1, letter));
}

TEST(Nodes, AttachAndBreakKeepBothDirections) {
    const Ref<Node> a = New<Node>(), b = New<Node>("b"), c = New<Node>();
    c->AttachTo(a);
    // b goes in directly behind a and pushes c back, giving a, b, c. Breaking b closes the gap
    // from both sides.
    b->AttachTo(a);
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(c->Previous(), b);
    b->Break();
    EXPECT_EQ(a->Next(), c);
    EXPECT_EQ(c->Previous(), a);
    EXPECT_FALSE(b->Next() || b->Previous());
    EXPECT_EQ(b->Refer(), Value("b"));
    EXPECT_EQ(a->Refer(), Value(a));
}

TEST(Nodes, ALongChainGoesWithItsHeadWithoutOverflowingTheStack) {
    Ref<Node> head = New<Node>();
    const Handle<Node> last = head;
    // Even rounds hold the old head as the new node's value, odd rounds hold it as the next node.
    // Both kinds of ownership therefore alternate down the chain, and releasing either by plain
    // recursion would nest 200,000 calls deep.
    for (int i = 0; i < 200'000; ++i) {
        const Ref<Node> before = i % 2 ? New<Node>() : New<Node>(Value(head));
        if (i % 2) head->AttachTo(before);
        head = before;
    }
    EXPECT_TRUE(last);
    // The handle does not keep its node alive, so it turns false once the whole chain has gone.
    head = nullptr;
    EXPECT_FALSE(last);
}

TEST(Nodes, TheCursorGoesOnAfterWhateverWasRemoved) {
    NodeCollector ring;
    EXPECT_FALSE(ring.MoveNext());
    Fill(ring, "abcde");
    std::string seen;
    while (ring.MoveNext()) {
        seen += ring.Current()->Refer().ToString();
        // At c both b and c itself leave the ring, yet the cursor goes on to d, and after d is
        // disposed to e. Neither skips a node nor ends the walk early.
        if (seen == "abc") ring.Find("b")->Break();
        if (seen == "abc" || seen == "abcd") ring.Current()->Dispose();
    }
    EXPECT_EQ(seen, "abcde");
    EXPECT_EQ(Listing(ring), "ae");
    EXPECT_FALSE(ring.MoveNext());
    // A failed move leaves the cursor on the last node.
    EXPECT_EQ(ring.Current()->Refer(), Value("e"));
}

TEST(Nodes, NoWrittenLinkBreaksARing) {
    NodeCollector ring;
    Fill(ring, "abcd");
    const Ref<Node> a = ring.GetNode(1), outsider = New<Node>(), another = New<Node>();
    // Each of these writes would leave a ring with a loop, a gap or a stray node if it set one
    // pointer alone. A link has to be undone on its old side before it is made on the new one.
    a->SetNext(a);
    outsider->SetNext(ring.GetNode(1));
    outsider->SetPrevious(ring.GetNode(2));
    another->AttachTo(outsider);
    another->Break();
    outsider->Break();
    ring.SetNext(nullptr);
    ring.AttachTo(outsider);
    // A node that is already in the ring is moved, not added twice: b leaves the front and comes
    // out behind c and d.
    ring.InsertTail(ring.GetNode(1));
    EXPECT_EQ(Listing(ring), "cdb");
    EXPECT_EQ(ring.PopTail(), Value("b"));
    a->Dispose();
}

TEST(Nodes, WrappersAreUsedAgainAndPlainNodesComeBackWhole) {
    NodeCollector ring;
    Fill(ring, "ac");
    ring.Insert(2, "b");
    EXPECT_EQ(ring.PopHead(), Value("a"));
    // After the pop the ring is b, c, so position 2 is c. Both emptied wrappers are kept, and the
    // next value inserted takes one of them.
    ring.RemoveAt(2);
    EXPECT_EQ(ring.WrapNodeCount(), 2);
    ring.InsertHead("z");
    EXPECT_EQ(ring.WrapNodeCount(), 1);
    EXPECT_EQ(Listing(ring), "zb");

    const Ref<Node> node = New<Node>();
    ring.InsertHead(node);
    // A plain node is its own value, so it has to come back itself, unlinked and not stored as a
    // wrapper.
    EXPECT_EQ(ring.PopHead(), Value(node));
    EXPECT_TRUE(node->StandsForItself() && !node->Next());
}

TEST(NodePools, CountWhatTheyHold) {
    NodePool pool;
    for (const char* item : {"a", "b"}) pool.Push("k", item);
    pool.Push(7, "c");
    EXPECT_EQ(pool.Pop(7), Value("c"));
    EXPECT_TRUE(pool.Pop(7).IsNull());
    EXPECT_TRUE(pool.Pop("never").IsNull());
    EXPECT_EQ(pool.TotalCount(), 2);
    // The key 7 has been emptied and is left out of the type count.
    EXPECT_EQ(pool.ToString(), "[ NodePool ]  type_count:<1>  element_count:<2>\n\r\rk (2)\n");
    EXPECT_EQ(pool.Pop("k"), Value("b"));

    pool.Clear();
    EXPECT_EQ(pool.GetNodeCollector("k"), nullptr);
    pool.Push("new", "d");
    EXPECT_EQ(pool.CollectorBufferCount(), 1);
    EXPECT_EQ(pool.TotalCount(), 1);
}

TEST(NodePools, ClearingAnObjectPoolReleasesEveryObject) {
    ObjectPool pool;
    std::vector<std::string> released;
    pool.SetObjectReleaseMethod([&](const Value& object) { released.push_back(object.ToString()); });
    // The key is the first letter, so a1 and a2 share one collector. They are released last in,
    // first out, before b1, and the null pushed under the same key is not reported.
    for (const char* item : {"a1", "b1", "a2"}) pool.Push(item[0], item);
    pool.Push('a', {});
    pool.Clear();
    EXPECT_THAT(released, ElementsAre("a2", "a1", "b1"));
    EXPECT_TRUE(pool.Pop('a').IsNull());
}

TEST(NodePools, TheTypedOnesGiveBackWhatWentIn) {
    const Ref<Object> a = New<Object>(), b = New<Object>();
    TNodeList<Object> list;
    TNodeStack<Object> stack;
    TObjectPool<Object> pool;
    for (Object* item : {a.Get(), b.Get()}) {
        list.Add(*item);
        stack.Push(*item);
        pool.Push("k", *item);
    }
    EXPECT_TRUE(list.Remove(*a) && list.MoveNext());
    EXPECT_EQ(list.Current(), b);
    EXPECT_EQ(stack.Pop().Get(), b);
    EXPECT_EQ(pool.Pop("k").Get(), b);
}

}  // namespace
}  // namespace Orvik
