/*
 * Binds a few small classes to Lua and drives them from both sides: Lua code asserts on what it
 * sees, and the host calls back through delegates and checks counts, errors and logs. The fixture
 * registers the classes before it starts the scripts, then leaves one Dog in the global `dog`,
 * which the tests share between Lua and the host. The static counts of live objects show whether
 * the two sides let go of what they held, and the last tests lend the state out to run while the
 * host steps frames.
 */
#include "support/binding/BindingTest.h"

#include <atomic>

#include "platform/engine/Time.h"
#include "platform/engine/scene/Behaviour.h"

namespace Binding {
namespace {

struct Animal : Object {
    static inline int sCount = 0;
    Animal() { ++sCount; }
    ~Animal() override { --sCount; }

    int legs = 4;
};

struct Dog : Animal {
    void Call(const Value& argument) const { onCall(argument); }

    Delegate<void(const Value&)> onCall;
    Event<int> onBark;
    Value toy;
    Vector3 place;
    std::vector<std::string> tricks;
};

// Has no binding of its own: scripts reach it through Dog's members, yet its name still prints as
// Puppy.
struct Puppy : Dog {};

// Stands for a picture: little of it is in Lua's heap.
struct Crate : Object {
    static inline int sCount = 0;
    Crate() { ++sCount; }
    // A copy would not pass through the counting constructor but would still be counted down when
    // destroyed.
    Crate(const Crate&) = delete;
    ~Crate() override { --sCount; }
    size_t HeldBytes() const override { return size_t{4} << 20; }
};

class Bindings : public BindingTest {
protected:
    Bindings() {
        // The derived class first, as the game's own table has some.
        Globals()
            .Class<Dog, Animal>("Dog")
            .New<>()
            .Static("NewPuppy", [] { return New<Puppy>(); })
            .Method<&Dog::Call>("Call")
            .Method("Fetch", [](Dog&, const std::string& what) { return "text " + what; })
            .Method("Fetch", [](Dog&, int, std::optional<bool>) { return "number"; })
            .Method("Fetch", [](Dog&, Vector2) { return "flat"; })
            .Method("Fetch", [](Dog&, Vector3) { return "deep"; })
            .Method("Race", [](Dog&, Dog& rival, float) { return std::pair(&rival, 2); })
            .Field<&Dog::onCall>("onCall")
            .Field<&Dog::onBark>("onBark")
            .Field<&Dog::toy>("toy")
            .Field<&Dog::place>("place")
            .Field<&Dog::tricks>("tricks");
        Globals().Class<Animal>("Animal").New<>().Field<&Animal::legs>("legs").StaticProperty(
            "count", [] { return Animal::sCount; });
        Globals()
            .Class<SceneObject>("SceneObject")
            .Static("New", [] { return &SceneObject::Create("thing"); })
            .Method<&SceneObject::Destroy>("Destroy")
            .Property<&SceneObject::Name>("name");
        Globals().Class<Crate>("Crate").New<>();
        Globals().Function("FrameCount", &Time::FrameCount);
        Globals().Function("ToEuler", &ToEuler);
        Globals().Function("FromEuler", &FromEuler);
        Globals().Function("LookRotation", &LookRotation);
        Globals().CallbackConstructors({"Callback"});
        StartScripts();
        // This dog is part of every later count of animals.
        Lua("dog = Dog.New()");
    }

    // The object belongs to Lua's global `dog`, so the reference is good only while a script or a
    // Ref holds it. It runs Lua code to get there, so the state must be free to use.
    Dog& TheDog() {
        Lua("function GetDog() return dog end");
        return *mState->GetFunction("GetDog")->Call<Dog*>();
    }
};

TEST_F(Bindings, MembersAreInheritedOverloadedAndConverted) {
    // Both dogs count as animals, hence 2, and 3.9 legs are cut to 3. Reading `place` gives a
    // copy, so setting x to 9 on it changes nothing, and the Vector2 stored there has become (1,
    // 2, 0). A function added to Animal from Lua reaches Dog and Puppy too.
    Lua(R"(
        local puppy = Dog.NewPuppy()
        puppy.legs = 3.9
        assert(puppy.legs == 3 and Dog.count == 2 and puppy.count == 2 and puppy.unknown == nil)
        assert(typeof(Animal):IsInstanceOfType(puppy) and tostring(puppy) == "Puppy")

        assert(dog:Fetch("7") == "text 7" and dog:Fetch(7) == "number" and dog:Fetch(7, true) == "number")
        assert(dog:Fetch(Vector2.one) == "flat" and dog:Fetch(Vector3.one) == "deep")
        local rival, place = dog:Race(puppy, 1)
        assert(rival == puppy and ({[puppy] = true})[rival] and place == 2)

        dog.place = Vector2.New(1, 2)
        dog.place.x = 9
        assert(dog.place + Vector3.forward == Vector3.New(1, 2, 1))
        dog.tricks = {"sit", 5}
        assert(table.concat(dog.tricks, ",") == "sit,5")

        for _, toy in ipairs({{}, print, "a\0b", 1.5, false, puppy, Color.red}) do
            dog.toy = toy
            assert(dog.toy == toy)
        end

        function Animal:IsStanding() return self.legs == 4 end
        assert(dog:IsStanding() and not puppy:IsStanding())
    )");
}

TEST_F(Bindings, AWrongCallIsAnErrorThatNamesThePlaceTheClassAndTheMember) {
    Lua("gone = SceneObject.New() gone:Destroy() assert(not IsAlive(gone) and not IsAlive(nil) and IsAlive(dog))");
    // Scripts see the object as dead even before this frame; the cases below use it after a frame
    // has passed.
    Step();
    const std::pair<const char*, const char*> cases[] = {
        {"dog.Race(1, 2)", "Dog.Race: expected Dog, got number (a method is called with a colon)"},
        {"dog:Race(dog)", "Dog.Race: expected (Dog, number), got (Dog)"},
        {"dog:Race(Animal.New(), 1)", "Dog.Race: argument 1: expected Dog, got Animal"},
        {"dog:Race(io.stdout, 1)", "Dog.Race: argument 1: expected Dog, got userdata"},
        {"dog:Race(dog, '1')", "Dog.Race: argument 2: expected number, got string"},
        {"dog:Fetch(print)",
         "Dog.Fetch: expected (string) or (integer, boolean?) or (Vector2) or (Vector3), got (function)"},
        {"dog.legs = 0/0", "Animal.legs: expected an integer from"},
        {"dog.place = Color.red", "Dog.place: expected Vector3, got table"},
        {"dog.tricks = {{}}", "Dog.tricks: expected string, got table"},
        {"dog.onBark = nil", "Dog.onBark: cannot be set"},
        {"dog.tail = 1", "Dog.tail: no such member"},
        {"Dog.count = 1", "Dog.count: cannot be set"},
        {"dog:Call(1)", "Dog.Call: Null reference"},
        {"gone:Destroy()", "SceneObject.Destroy: the SceneObject has been destroyed"},
        {"print(gone.name)", "SceneObject.name: the SceneObject has been destroyed"},
        {"Callback({})", "Callback: expected a function, got table"},
        {"Callback(print, 1)", "Callback: argument 2: expected a table, got number"},
    };
    for (const auto& [code, complaint] : cases) {
        EXPECT_THAT([&] { Lua(code); }, FailsWith(std::string("test:1: ") + complaint));
    }
    // None of the failures may leave values behind on the Lua stack, where they would pile up.
    EXPECT_EQ(lua_gettop(mState->Top()), 0);
}

TEST_F(Bindings, ErrorsUnwindThroughLuaAndTheHostInTurnAndEndlessRecursionIsOne) {
    // Each level goes from Lua into the host's Call and back into Lua, so the error at depth 0
    // crosses both kinds of frame several times. A depth of 1e9 must end as a Lua error before the
    // native stack runs out.
    Lua(R"(
        dog.onCall = function(depth) if depth > 0 then dog:Call(depth - 1) else assert(false, "at the bottom") end end
        local ok, complaint = pcall(coroutine.wrap(function() dog:Call(3) end))
        assert(not ok and complaint:find("at the bottom"))
        assert(select(2, pcall(dog.Call, dog, 1e9)):find("nest too deeply"))
    )");
    try {
        TheDog().Call(0);
        FAIL();
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "test:2: at the bottom");
        EXPECT_THAT(error.Trace(), testing::StartsWith("stack traceback:"));
    }
}

TEST_F(Bindings, EndlessRecursionOfAnyKindIsAStackOverflow) {
    // The three ways grow different stacks: a new coroutine at each level, a C function calling
    // back into Lua, and plain Lua calls after a finished host call. The `1 +` keeps the last from
    // being a tail call, which would loop forever without using any stack.
    Lua(R"(
        dog.onCall = function() end
        local function ThroughCoroutines() assert(coroutine.resume(coroutine.create(ThroughCoroutines))) end
        local function ThroughReplacements() string.gsub("a", ".", ThroughReplacements) end
        local function PastTheHost() dog:Call(0) return 1 + PastTheHost() end
        for _, recurse in ipairs{ThroughCoroutines, ThroughReplacements, PastTheHost} do
            local _, complaint = pcall(recurse)
            assert(tostring(complaint):find("stack overflow"), tostring(complaint))
        end
    )");
}

TEST_F(Bindings, AFailingFinalizerIsLoggedWhereverItRuns) {
    // Nothing keeps the proxy, so the next full collection runs its finalizer.
    Lua("getmetatable(newproxy(true)).__gc = function() assert(false, 'last words') end");
    // Outside any protected call, as when the host pushes a callback's arguments.
    lua_gc(mState->Top(), LUA_GCCOLLECT, 0);
    ExpectError("last words");
}

TEST_F(Bindings, CallbacksCompareByFunctionAndTableAndDoNothingOnceTheStateHasClosed) {
    // The listener is removed through a second Callback made from the same function and table, so
    // equality cannot rest on the object itself. The total stays 2; had the removal failed, it
    // would be 5.
    Lua(R"(
        local listener = {total = 0}
        function listener:Hear(barks) self.total = self.total + barks end
        dog.onBark:AddListener(Callback(listener.Hear, listener))
        collectgarbage()
        dog.onBark:Invoke(2)
        dog.onBark:RemoveListener(Callback(listener.Hear, listener))
        dog.onBark:Invoke(3)
        assert(listener.total == 2)
        dog.onCall = assert
        assert(dog.onCall == assert)
    )");
    // Keeps the dog alive when the state closes. Its onCall is still Lua's assert, which would
    // raise an error on false if it ran, and the count of 1 shows that Lua has given up its share.
    const Ref<Dog> dog = &TheDog();
    mState.reset();
    EXPECT_NO_THROW(dog->Call(false));
    EXPECT_EQ(dog->RefCount(), 1);
}

TEST_F(Bindings, WhatEitherSideDropsIsFreed) {
    const auto settle = [&] {
        // One collection is not enough: the function in a dog's onCall can go only after the dog
        // itself has been freed.
        for (int round = 0; round < 12; ++round) mState->CollectGarbage();
        return std::tuple(mState->Objects().Count(), mState->Values().Count(), Animal::sCount);
    };
    const auto before = settle();
    const size_t heap = mState->HeapBytes();

    Lua("pack = {} for i = 1, 100000 do pack[i] = Dog.New() pack[i].onCall = function() return i end end");
    // The table holds all 100000 new dogs, and the global one makes 100001.
    EXPECT_EQ(Animal::sCount, 100001);
    Lua("pack = nil");
    EXPECT_EQ(settle(), before);
    // The margin is one byte for each dog made, too little to hide something left behind by every
    // one of them.
    EXPECT_LT(mState->HeapBytes(), heap + 100'000);
}

TEST_F(Bindings, WhatAnObjectHoldsApartFromLuaCountsForTheCollector) {
    // Each crate is garbage as soon as its chunk ends and reports 4 MiB, though it takes little
    // room in Lua's heap. A collector that went by the heap alone would let many pile up over the
    // 300 frames.
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Lua("local crate = Crate.New()");
        mState->Collect();
        most = std::max(most, Crate::sCount);
    }
    EXPECT_LE(most, 3);

    // Collect must respect a script that has stopped the collector, so these 20 crates stay.
    Lua("collectgarbage('stop')");
    for (int frame = 0; frame < 20; ++frame) {
        Lua("local crate = Crate.New()");
        mState->Collect();
    }
    EXPECT_GE(Crate::sCount, 20);
    Lua("collectgarbage('restart')");
}

TEST_F(Bindings, ALentStateReachesTheHostBetweenFramesAndCallsIntoItWaitTheirTurn) {
    Lua("heard = {} dog.onCall = function(word) heard[#heard + 1] = word end");
    // Fetched before the state is lent, since TheDog runs Lua code itself.
    Dog& dog = TheDog();
    // The loop keeps the state busy until the third frame, making scene objects while the host
    // steps. The host's two calls below have to wait, which is why 'loader' is heard first
    // although it is said last in this code.
    mState->Lend([&] { Lua("while FrameCount() < 3 do SceneObject.New():Destroy() end dog:Call('loader')"); });
    dog.Call("first");
    dog.Call("second");
    while (!mState->AwaitReturn(std::chrono::milliseconds(1))) Step();
    Lua("assert(table.concat(heard, ' ') == 'loader first second')");
}

TEST_F(Bindings, ClosingALentStateEndsItsEndlessLoop) {
    std::atomic<bool> began = false;
    // The state is captured itself, not through mState, because the reset below changes that
    // pointer while the loop is still running. The inner pcall catches errors and the outer loop
    // starts again, so a single ordinary error would not end it.
    mState->Lend([&state = *mState, &began] {
        began = true;
        state.DoString("while true do pcall(function() while true do end end) end", "loop");
    });
    // Closing before the loop has begun would test nothing.
    StepUntil([&] { return began.load(); });
    mState.reset();
    ExpectError("the scripts are being closed");
}

TEST_F(Bindings, TheValueTypesAgreeWithTheEngine) {
    // The pitches 30, 290 (that is -70) and 0 stay within 90 degrees of level, so the angles can
    // be read back unchanged. The ray falls 4 while going 3 to the right and meets the ground at x
    // = 3; the boxes overlap from 0.9 to 1; layers 0 and 5 give 1 + 32 = 33.
    Lua(R"(
        for _, angles in ipairs({Vector3.New(30, 200, 350), Vector3.New(290, 10, 45), Vector3.zero}) do
            local turn = Quaternion.Euler(angles)
            assert(turn == FromEuler(angles) and Vector3.Distance(turn.eulerAngles, angles) < 1e-3)
            assert(Vector3.Distance(ToEuler(turn), angles) < 1e-2)
            local forward, up = turn * Vector3.forward, turn * Vector3.up
            assert(Quaternion.LookRotation(forward, up) == turn and LookRotation(forward, up) == turn)
            assert(Quaternion.FromToRotation(Vector3.back, forward) * Vector3.back == forward)
        end
        assert(Quaternion.Slerp(Quaternion.identity, Quaternion.Euler(0, 90, 0), 1 / 3) == Quaternion.Euler(0, 30, 0))

        local ray = Ray.New(Vector3.New(0, 4, 0), Vector3.New(3, -4, 0))
        local hit, distance = Plane.New(Vector3.up, Vector3.zero):Raycast(ray)
        assert(hit and ray:GetPoint(distance) == Vector3.right * 3)
        assert(Bounds.New(Vector3.zero, Vector3.one * 2):Intersects(Bounds.New(Vector3.right * 1.4, Vector3.one)))
        assert(Vector2.MoveTowards(Vector2.zero, Vector2(3, 4), 2.5) == Vector2(1.5, 2))
        assert(tostring(Color.Lerp(Color.red, Color.clear, 0.5)) == '(0.5, 0, 0, 0.5)')
        assert(GetValueType(Rect.New(0, 0, 2, 2).center) == "Vector2" and LayerMask.GetMask(0, 5) == 33)
    )");
}

TEST_F(Bindings, AValueTypesPropertiesCannotBeSetButItsFieldsAndFurtherOnesCan) {
    // Magnitude and normalized are worked out from the fields, so they follow x and y to 10 and
    // (0.6, 0.8, 0) and refuse to be set. A name that the type does not know, such as label, is
    // simply stored.
    Lua(R"(
        local v, area = Vector3.New(3, 4, 0), Rect.New(0, 0, 2, 2)
        local refusals = {}
        for _, set in ipairs{function() v.magnitude = 1 end, function() v.normalized = Vector3.up end,
                             function() area.center = Vector2.zero end} do
            refusals[#refusals + 1] = select(2, pcall(set))
        end
        assert(table.concat(refusals, "|") ==
               "test:4: Vector3.magnitude: cannot be set|test:4: Vector3.normalized: cannot be set|" ..
               "test:5: Rect.center: cannot be set", table.concat(refusals, "|"))
        v.x, v.y, v.label = 6, 8, "far"
        assert(v.magnitude == 10 and v.normalized == Vector3.New(0.6, 0.8, 0) and v.label == "far")
        assert(area.center == Vector2.one)
    )");
}

}  // namespace
}  // namespace Binding
