#include <thread>

#include "orvik/core/ContainerPools.h"
#include "orvik/core/Singleton.h"
#include "orvik/core/TStack.h"
#include "orvik/core/TUniqueTable.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using Containers = LoggerTest;

TEST_F(Containers, AStackKeepsItsOrderWithinItsCapacity) {
    TStack<std::string> stack(4);
    EXPECT_EQ(stack.Pop(), "");
    for (const char* item : {"a", "b", "c", "d"}) stack.Push(item);
    EXPECT_FALSE(stack.Push("e"));
    ExpectError("TStack[4] is Full");

    EXPECT_TRUE(stack.SetTop("a"));
    EXPECT_FALSE(stack.SetTop("e") || stack.Remove("") || stack.RemoveAt(0) || stack.RemoveAt(-5));
    EXPECT_TRUE(stack.Remove("c"));
    EXPECT_THAT(stack.Objects(), ElementsAre("b", "d", "a", ""));

    std::string downward;
    stack.ResetStackIdxPtr();
    do downward += stack.GetStackIdxPtr();
    while (stack.MoveNextStackIdxPtr());
    EXPECT_EQ(downward + stack.GetStackIdxPtr(), "adb");
    ExpectError("StackIdxPrr is out of Index");

    EXPECT_TRUE(stack.RemoveAt(-1) && stack.RemoveAt(1));
    EXPECT_THAT(stack.Objects(), ElementsAre("d", "", "", ""));
}

TEST_F(Containers, ATableNeverGivesAHandleTwice) {
    TUniqueTable<Ref<Object>> table;
    const Ref<Object> a = New<Object>(), b = New<Object>();
    EXPECT_EQ(table.Push(a), 1U);
    EXPECT_EQ(table.Push(b), 2U);
    EXPECT_EQ(table.Push(a), 0U);
    table.Remove(1);
    EXPECT_FALSE(table[1] || table[0]);
    EXPECT_EQ(table.Push(a), 3U);
    table.Clear();
    EXPECT_EQ(table.Get(table.Push(b)), b);
    EXPECT_FALSE(table[2]);
}

TEST_F(Containers, AnElementReleasedTwiceIsPooledOnce) {
    std::vector<int>*first = ListPool<int>::Get(), *second = ListPool<int>::Get();
    first->push_back(1);
    for (std::vector<int>* list : {first, second, first, {}}) ListPool<int>::Release(list);
    ExpectError("already released to pool");
    EXPECT_EQ(ListPool<int>::Get(), second);
    EXPECT_EQ(ListPool<int>::Get(), first);
    EXPECT_TRUE(first->empty());
    EXPECT_THAT(ListPool<int>::Get(), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(Containers, ACacheGivesItsThreadsListBackEmptied) {
    ListCache<int>::Release(std::vector<int>(100));
    std::jthread([] { EXPECT_EQ(ListCache<int>::Acquire().capacity(), 0U); });
    const std::vector<int> list = ListCache<int>::Acquire();
    EXPECT_TRUE(list.empty() && list.capacity() == 100);
    EXPECT_EQ(ListCache<int>::Acquire().capacity(), 0U);
}

TEST_F(Containers, ASingletonIsInitialisedOnceAfterItsFields) {
    struct Counter : Singleton<Counter> {
        void init() override { ++count; }
        int count = 10;
    };
    const std::jthread other([] { EXPECT_EQ(Counter::getInstance().count, 11); });
    EXPECT_EQ(Counter::getInstance().count, 11);
}

}  // namespace
}  // namespace Orvik
