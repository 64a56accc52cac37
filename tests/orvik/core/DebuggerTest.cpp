#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "orvik/core/LogWriters.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Text.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

using Logger = CoreTest;

TEST_F(Logger, RecordsErrorsAlwaysAndTheRestWhileTheConsoleIsOpen) {
    EXPECT_THAT(Debugger::GetTagMessage("LOG"), HasSubstr("]:\n\n\n------------------New Console Log At :["));
    Log::Warning("dropped");
    Debugger::Exception("message", "");
    Log::Write(LogKind::Assert, "assertion");
    Debugger::Active = true;
    Log::Warning("kept");
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), MatchesRegex("\\[..:..:..\\]\\[WARN\\]:kept\n"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("message", "assertion"));

    Debugger::SaveErrorFileTo(mFolder / "new/a.errorlog", "extra");
    EXPECT_THAT(mFolder.Read("new/a.errorlog"),
                MatchesRegex("\xEF\xBB\xBF....-..-.. ..:..\nextra\n.{17}:message\n.{17}:assertion\n"));
}

TEST_F(Logger, CutsHalfTheLimitOnceForEachLineBeyondIt) {
    constexpr int kAround = std::string_view("[00:00:00][T]:\n").size();
    Loger log(100);
    const auto lengthAfter = [&](const std::string& message) {
        log.Log("T", message);
        return Text::Length16(log.GetTagMessage("T"));
    };
    EXPECT_EQ(lengthAfter(Text::Replace(std::string(100 - kAround, 'x'), "x", "字")), 100);
    EXPECT_EQ(lengthAfter(""), 50 + kAround);
    EXPECT_EQ(lengthAfter(std::string(500, 'x')), 500 + 2 * kAround);
    EXPECT_EQ(log.GetTagCount("T"), 3);
    log.ClearMessage();
    EXPECT_EQ(log.GetTagCount("T"), 0);
    EXPECT_EQ(log.GetTagMessage("T"), "");
}

TEST_F(Logger, LosesNoLineOfFourThreads) {
    Debugger::Active = true;
    constexpr int kLines = 150;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([] {
                for (int i = 0; i < kLines; ++i) {
                    Log::Warning("w");
                    Debugger::AddNetTrack(i, 0, 0, 1);
                    EXPECT_THAT(Debugger::NetTracker().ToString(), HasSubstr("Receive"));
                    EXPECT_THAT(Debugger::GetTagMessage("WARN"), EndsWith(":w\n"));
                }
            });
        }
        Step(30);
    }
    EXPECT_EQ(Text::Lines(Debugger::GetTagMessage("WARN")).size(), 4U * kLines);
}

TEST_F(Logger, HandsLinesToAFileAndToTheNetwork) {
    FileWriter file(mFolder.Write("log", "old\n"));
    file.Write("new");
    file.Close();
    file.Write("late");
    EXPECT_EQ(mFolder.Read("log"), "old\nnew\n");

    const int receiver = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &size);
    Debugger::SetNetLog("127.0.0.1", ntohs(address.sin_port));
    Debugger::LogTag("T", std::string(70000, 'x'));
    EXPECT_EQ(TakeErrors().size(), 1U) << "too long for a datagram";
    Debugger::LogTag("T", 1.5);
    std::string datagram(100, ' ');
    datagram.resize(static_cast<size_t>(recv(receiver, datagram.data(), datagram.size(), 0)));
    close(receiver);
    EXPECT_THAT(datagram, EndsWith("[T]:1.5\n"));

    Debugger::SetNetLog("nowhere", 1);
    ExpectError("not a numeric address");
}

TEST_F(Logger, TrackersKeepTheirLastLinesColouredByCost) {
    Debugger::AddLuaEventTrack("closed", 1);
    EXPECT_EQ(Debugger::LuaEventTracker().ToString(), "\n");
    Debugger::Active = true;
    for (const int cost : {33, 34, 101, -1000}) Debugger::AddLuaEventTrack("e", cost);
    EXPECT_EQ(Debugger::LuaEventTracker().ToString(),
              "e -> cost: 33\n<color=yellow>e   -> cost: 34</color>\n<color=red>e   -> cost: 101</color>\n" +
                  std::string(109, '-') + "\n");

    for (const auto& [cost, color] : {std::pair{10, "white"},
                                      {11, "#80FF80FF"},
                                      {29, "#80FF80FF"},
                                      {30, "yellow"},
                                      {100, "yellow"},
                                      {101, "red"}}) {
        Debugger::EndResTrack(Debugger::StartResTrack() - cost, "LO", "hero");
        EXPECT_THAT(Debugger::ResLoadTracker().ToString(),
                    EndsWith(std::string("LO : hero | <color=") + color + ">" + std::to_string(cost) + "</color>\n"));
    }

    for (int code = 253; code < 253 + 52; ++code) Debugger::AddNetTrack(code, 8, 3, 0);
    EXPECT_THAT(Debugger::NetTracker().ToString(),
                testing::StartsWith("<color=yellow>Send-> ff | size: 8 | corcode:3 | time:0</color>  |\t"));
}

struct Console : IConsole {
    void OnStart() override { calls += "start "; }
    void OnUpdate(Loger&) override { calls += "update "; }
    void OnDraw(Loger&, int fps) override { drawnRate = fps; }
    void SetDataInfo(const std::string& tag, const std::string& info) override { calls += tag + info; }

    static inline std::string calls;
    static inline std::optional<int> drawnRate;
};

struct PluggedConsole {
    PluggedConsole() {
        Ports::Get().makeConsole = [] { return New<Console>(); };
    }
};

class ConsoleHost : PluggedConsole, public CoreTest {
protected:
    static void TapTheSequence() {
        for (const int quarter : Debugger::UnlockPassSqueue) Tap({quarter % 2 ? 10 : 1000, quarter <= 2 ? 700 : 10});
    }
};

TEST_F(ConsoleHost, RefreshesOnceASecondAndDrawsOnlyWhileOpen) {
    Step(60, 0.0501);
    Debugger::SetDataInfo("", "ignored");
    Debugger::SetDataInfo("tag", "=1");
    EXPECT_EQ(Console::calls, "start update update tag=1");
    EXPECT_FALSE(Console::drawnRate);
    Debugger::Active = true;
    Step();
    EXPECT_EQ(Console::drawnRate, 20);
    Step(60, 0.0001);
    EXPECT_EQ(Console::drawnRate, 30) << "thirty frames in less than thirty milliseconds count as the target rate";
}

TEST_F(ConsoleHost, OpensAtTheTapAfterTheSequence) {
    // The quarters are those of the screen at set-up, not of the screen as it is now.
    Screen::Resize(2560, 1440);
    Tap({10, 700});
    Tap({640, 700});
    TapTheSequence();
    EXPECT_FALSE(Debugger::Active);
    Tap({640, 360});
    EXPECT_TRUE(Debugger::Active);

    Debugger::Active = false;
    Tap({10, 700});
    TapTheSequence();
    Tap({640, 360});
    EXPECT_FALSE(Debugger::Active) << "the tap that breaks a sequence does not start another";
}

}  // namespace
}  // namespace Orvik
