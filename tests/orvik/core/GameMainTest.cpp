#include <thread>

#include "orvik/core/ICodeMgr.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

struct Runner : Object, IRunable {
    explicit Runner(DelegateFloatMethod step) : step(std::move(step)) {}
    void Run(float deltaTime, float) override { step(deltaTime); }

    DelegateFloatMethod step;
};

class RootComponent : public CoreTest {
protected:
    Ref<Runner> Join(char name, const Action& then = {}) {
        Ref<Runner> runner = New<Runner>([=, this](float) {
            mRan += name;
            then.CallIfSet();
        });
        EXPECT_TRUE(GameMain::Runables().Add(runner));
        return runner;
    }
    std::string NextFrameRuns() {
        Step();
        return std::exchange(mRan, {});
    }

    std::string mRan;
};

TEST_F(RootComponent, RunnersGetThePreviousFramesTimeAndLateRunnersThisFrames) {
    std::vector<float> early, late;
    Runner runner([&](float time) { early.push_back(time); }), lateRunner([&](float time) { late.push_back(time); });
    GameMain::Runables().Add(runner);
    GameMain::LateRunables().Add(lateRunner);
    for (const double seconds : {0.25, 0.5, 0.125}) Step(1, seconds);
    EXPECT_THAT(early, ElementsAre(0, 0.25, 0.5));
    EXPECT_THAT(late, ElementsAre(0.25, 0.5, 0.125));
}

TEST_F(RootComponent, TheRunnerListSurvivesChangesDuringItsPass) {
    Ref<Runner> b, c;
    auto ending = std::make_unique<Runner>([&](float) { mRan += 'x'; });
    const Ref<Runner> a = Join('a');
    b = Join('b', [&] {
        EXPECT_TRUE(GameMain::Runables().Remove(b));
        EXPECT_TRUE(GameMain::Runables().Remove(c));
        b = c = nullptr;
        ending.reset();
        Join('e');
    });
    c = Join('c');
    GameMain::Runables().Add(ending.get());
    Join('d');
    EXPECT_FALSE(GameMain::Runables().Add(a));
    EXPECT_EQ(NextFrameRuns(), "abd");
    EXPECT_EQ(NextFrameRuns(), "ade");
}

TEST_F(RootComponent, ARunnersErrorPutsOffTheRestOfThePassButACallbacksDoesNot) {
    const Ref<Runner> failing = Join('a', [] { throw Error("runner"); });
    Join('b');
    GameMain::AddDelegateCallMethod([](const Value&) { throw Error("callback"); });
    GameMain::AddDelegateCallMethod(nullptr);
    GameMain::AddDelegateCallMethod([&](const Value&) {
        mRan += '1';
        std::jthread([&] { GameMain::AddDelegateCallMethod([&](const Value&) { mRan += '2'; }); });
    });
    EXPECT_EQ(NextFrameRuns(), "a");
    EXPECT_THAT(TakeErrors(), ElementsAre("runner"));

    GameMain::Runables().Remove(failing);
    EXPECT_EQ(NextFrameRuns(), "b1");
    EXPECT_THAT(TakeErrors(), ElementsAre("callback"));
    EXPECT_EQ(NextFrameRuns(), "b2");
    EXPECT_EQ(NextFrameRuns(), "b");
}

TEST_F(RootComponent, OutlivesTheFirstScene) {
    Scene::Clear();
    ASSERT_TRUE(GameMain::Root());
    EXPECT_EQ(GameMain::RootTransform(), &GameMain::Instance()->transform());
}

std::string calls;

template <char Name>
struct Manager : Object, IManager {
    static Manager& GetInstance() {
        if (Name == '!') throw Error("no manager");
        static Manager instance;
        return instance;
    }
    void OnStart() override { calls += {Name, 's', ' '}; }
    void OnApplicationPause(bool state) override { calls += {Name, state ? 'p' : 'r', ' '}; }
    void OnApplicationQuit() override { calls += {Name, 'q', ' '}; }
};

using Registration = LoggerTest;

TEST_F(Registration, EndsAtAManagerThatFailsAndStartUpGoesOn) {
    Ports::Get().managers = {Ports::InstanceOf<Manager<'A'>>, Ports::InstanceOf<ICodeMgr>,
                             Ports::InstanceOf<Manager<'B'>>, Ports::InstanceOf<Manager<'!'>>,
                             Ports::InstanceOf<Manager<'C'>>};
    Ports::Get().startUp = [](GameMain& root) -> Routine { co_return root.Managers.OnStart(); };
    Spawn(R"({"components": [{"type": "GameMain"}]})");
    ExpectError("no manager");

    Step();
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Shutdown();
    EXPECT_EQ(calls, "As Bs Ap Bp Ar Br Aq Bq ");
}

}  // namespace
}  // namespace Orvik
