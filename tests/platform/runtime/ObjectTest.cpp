#include "platform/runtime/Object.h"

#include <gmock/gmock.h>

#include <memory>
#include <unordered_set>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/WalkList.h"

using namespace Runtime;
using testing::ElementsAre;

namespace {

struct Counter : Object {
    using Object::Expire;

    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

}  // namespace

TEST(Object, ACountedObjectLivesWhileARefOrAHeldKeepsIt) {
    Ref<Counter> ref = New<Counter>();
    const Handle<Counter> handle = ref;
    Held<Counter> held = ref;
    ref = nullptr;
    EXPECT_TRUE(handle);

    held = nullptr;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), NullReferenceError);
}

TEST(Object, AnOwnedObjectEndsWhenItsOwnerSaysSoAndItsHandlesNeverComeBack) {
    auto owned = std::make_unique<Counter>();
    const Handle<Counter> handle = *owned;
    const Held<Counter> held = *owned;
    { const Ref<Counter> passing = owned.get(); }
    EXPECT_TRUE(handle && held);

    owned.reset();
    Counter successor;
    const Handle<Counter> inTheSameSlot = successor;
    EXPECT_FALSE(handle || held);
    EXPECT_TRUE(inTheSameSlot);
}

TEST(Object, AnExpiredObjectIsGoneForAllButItsRefs) {
    const Ref<Counter> ref = New<Counter>();
    const Held<Counter> held = ref;
    const Value value = ref;
    ref->Expire();
    EXPECT_FALSE(held || Handle<Counter>(ref) || IsAlive(ref));
    EXPECT_TRUE(value.IsNull());
}

TEST(Value, EqualValuesAreOneKey) {
    const Ref<Counter> a = New<Counter>(), b = New<Counter>();
    const std::unordered_set<Value> keys = {1, 1.0,     "1", std::string("1"), true,
                                            a, a.Get(), b,   Value(),          Ref<Counter>()};
    EXPECT_EQ(keys.size(), 6);
}

TEST(Value, HasOneTextForm) {
    const std::pair<Value, const char*> cases[] = {{{}, ""},   {true, "True"}, {-3, "-3"},
                                                   {2.0, "2"}, {1.5, "1.5"},   {"text", "text"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(Delegate, ComparesByOwnerAndOperationAndEndsWithItsOwner) {
    using Change = Delegate<void(int)>;
    auto first = std::make_unique<Counter>();
    Counter second;
    const Change add(first.get(), &Counter::Add);
    EXPECT_TRUE(add == Change(first.get(), &Counter::Add));
    EXPECT_FALSE(add == Change(first.get(), &Counter::Subtract) || add == Change(&second, &Counter::Add));

    add(2);
    EXPECT_EQ(first->total, 2);
    first.reset();
    EXPECT_NO_THROW(add(2));
    EXPECT_THROW(Change()(2), NullReferenceError);
}

TEST(Delegate, MayBeClearedFromInsideItsOwnCall) {
    std::string seen;
    Action action = [&, captured = std::string(100, 'x')] {
        action = nullptr;
        seen = captured;
    };
    action();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST(WalkList, AWalkSkipsWhatIsRemovedAndWhatIsAdded) {
    int items[] = {0, 1, 2, 3};
    WalkList<int*> list;
    for (int i : {0, 1, 2}) list.Add(&items[i]);
    std::vector<int> visited;
    list.Walk([&](const int* item) {
        visited.push_back(*item);
        if (*item != 0) return;
        list.Remove(&items[0]);
        list.Remove(&items[1]);
        list.Add(&items[3]);
        list.Walk([&](const int* inner) { visited.push_back(10 + *inner); });
    });
    EXPECT_THAT(visited, ElementsAre(0, 12, 13, 2));

    list.Walk([&](const int* item) {
        visited = {*item};
        list.Clear();
    });
    EXPECT_THAT(visited, ElementsAre(2));
    EXPECT_TRUE(list.IsEmpty());
}
