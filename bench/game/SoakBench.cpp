// An hour of the sample's game, round after round, with the connection dropped now and then. The game runs in this
// process, so that the bench can count what it holds at the end of each round; soak/soak.py packs and serves it.

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <thread>

#include "Bench.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/AssetBundleMgr.h"
#include "orvik/resources/TextureMgr.h"
#include "orvik/script/LuaFramework.h"
#include "platform/binding/LuaState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/game/Process.h"
#include "tool/Pack.h"
#include "tool/Play.h"

namespace Orvik {
namespace {

namespace Files = Runtime::Files;

constexpr double kGameSeconds = 3600;
// Finer than the tour's 30 steps a second. While the game awaits the server, which keeps the wall's time, its clocks
// run on at every step, so a finer step leaves more rounds in an hour.
constexpr double kStep = 1 / 900.;
constexpr int kStepsToATourFrame = 30;
// Every so many rounds the player says what makes the server drop the connection.
constexpr int kRoundsToADrop = 3;
// Far more than an hour takes; the watchdog ends a run whose `await` never comes.
constexpr int kMostRounds = 1000;
constexpr auto kMostWallTime = std::chrono::minutes(6);

// After a drop the player is back at the login screen, and plays again.
std::string Chat(int round) {
    if (round % kRoundsToADrop != 0) return "type Take that, slime :D\nkey enter\nawait Mira:\n";
    return "type bye for now\nkey enter\nawait soak: dropped\nwait 30\ndown 0 640 154\nup 0\nawait Tobin:\n";
}

// The sample's tour, with waits of its frames: the player walks, fights, opens the bag, chats, turns the character and
// sets the volume. Then 140 seconds pass, so that the pool has destroyed what was handed back, the sounds are released
// and the unused bundles unloaded. Three blows always see a slime off, and the server may take it away before the third
// has landed.
std::string Round(int round) {
    return fmt::format(R"(# Round {0}
down 0 470 220
up 0
await walked to
down 0 810 500
up 0
await walked to
down 0 126 122
wait 2
move 0 180 150
wait 8
up 0
await walked to
down 0 1164 116
up 0
await hit
wait 40
down 0 1164 116
up 0
await hit
wait 40
down 0 1164 116
up 0
await has left
wait 40
down 0 1146 666
up 0
await item 1 of
wait 2
down 0 1054 596
up 0
down 0 640 45
up 0
{1}wait 30
down 0 1068 666
up 0
await hits so far
wait 5
down 0 500 340
move 0 460 340
move 0 420 340
up 0
key escape
down 0 1224 666
up 0
wait 5
down 0 668 380
up 0
wait 10
key escape
wait 4200
message E_SOAK_COLLECT;
wait 1
message E_SOAK;{0}
await soak round {0}
)",
                       round, Chat(round));
}

std::string Paced(const std::string& tour) {
    std::string paced;
    for (const std::string& line : Runtime::Text::Lines(tour)) {
        const bool waits = line.starts_with("wait ");
        paced += waits ? fmt::format("wait {}", std::stoi(line.substr(5)) * kStepsToATourFrame) : line;
        paced += '\n';
    }
    return paced;
}

std::string Input() {
    std::string tour = "await version 2 has started\nwait 60\ndown 0 640 154\nup 0\nawait Tobin:\nwait 30\n";
    for (int round = 1; round <= kMostRounds; ++round) tour += Round(round);
    return Paced(tour) + "quit\n";
}

// The network logs a connection that the server has closed.
std::string UnexpectedErrors() {
    std::string errors;
    for (const std::string& line : Runtime::Text::Lines(Debugger::GetTagMessage(Debugger::TAG_ERROR))) {
        if (!Runtime::Text::Contains(line, "Socket readable size is zero")) errors += line + '\n';
    }
    return errors;
}

struct Counts {
    double gameSeconds;
    // The player's lines that came back from the server.
    int echoes;
    int objects;
    int bundles;
    int textures;
    int scriptHandles;
    int fileHandles;
    int64_t resident;
};

int LoadedBundles() {
    AssetBundleMgr& bundles = AssetBundleMgr::GetInstance();
    return static_cast<int>(std::ranges::count_if(bundles.DicBundleUsered(), [&](const auto& entry) {
        const AssetBundleMgr::BundleStruct* record = bundles.getBundleStructFromBuffer(entry.first);
        return record && record->assetbundle;
    }));
}

// As the console's data board shows it: "TextureMgr  count:N".
int CachedTextures() {
    const std::string text = TextureMgr::GetInstance().ToString(), label = "count:";
    return std::stoi(text.substr(text.find(label) + label.size()));
}

Counts Take(int echoes) {
    Binding::LuaState* state = LuaFramework::GetInstance().State();
    const auto files = std::filesystem::directory_iterator("/proc/self/fd");
    return {Time::UnscaledTime(),
            echoes,
            Scene::ObjectCount(),
            LoadedBundles(),
            CachedTextures(),
            state ? static_cast<int>(state->Objects().Count()) : -1,
            static_cast<int>(std::distance(begin(files), end(files))),
            Bench::ResidentBytes()};
}

// The worst departure from the first round's count, in either direction.
template <class Field>
int Drift(const std::vector<Counts>& rounds, Field field) {
    int most = 0;
    for (const Counts& counts : rounds) most = std::max(most, std::abs(counts.*field - rounds.front().*field));
    return most;
}

TEST(Soak, AnHourOfTheSampleComesBackToItsLevelAfterEachRound) {
    const Testing::TempFolder folder;
    const std::string repository = Files::FolderOf(DataFolder());
    Testing::Process servers(folder.Path(), {Testing::Process::Orvik(), folder.Path()},
                             repository + "/bench/game/soak/soak.py");
    ASSERT_TRUE(servers.AwaitOut("ready"));
    folder.Write("input.txt", Input());

    std::vector<Counts> rounds;
    MessageMgr::GetInstance().AddReceicer("Soak", [&](const Value&, const Value& echoes) {
        rounds.push_back(Take(static_cast<int>(echoes.Number().value_or(-1))));
        if (rounds.back().gameSeconds - rounds.front().gameSeconds >= kGameSeconds) Application::Quit();
    });
    std::mutex lock;
    std::condition_variable played;
    bool isOver = false;
    std::thread watchdog([&] {
        std::unique_lock locked(lock);
        if (!played.wait_for(locked, kMostWallTime, [&] { return isOver; })) Application::Quit();
    });

    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(Play({.app = folder / "meadow",
                      .home = folder / "home",
                      .headless = true,
                      .step = kStep,
                      .input = folder / "input.txt"}));
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    {
        const std::scoped_lock locked(lock);
        isOver = true;
    }
    played.notify_one();
    watchdog.join();

    ASSERT_GE(rounds.size(), 2u);
    EXPECT_GE(rounds.back().gameSeconds - rounds.front().gameSeconds, kGameSeconds)
        << "it stopped after " << rounds.size() << " rounds";
    EXPECT_EQ(UnexpectedErrors(), "");
    for (const Counts& counts : rounds) {
        fmt::print("at {:6.0f} s: {} echoes, {} objects, {} bundles, {} textures, {} held, {} files, {:.1f} MB\n",
                   counts.gameSeconds, counts.echoes, counts.objects, counts.bundles, counts.textures,
                   counts.scriptHandles, counts.fileHandles, counts.resident / 1e6);
    }

    const auto later = static_cast<int>(rounds.size()) - 1;
    Bench::Report("soak: rounds after the first in an hour of game time", later);
    Bench::Report("soak: connections that the server dropped", static_cast<int>(rounds.size()) / kRoundsToADrop);
    Bench::Report("soak: wall seconds for an hour of game time", wallSeconds);
    Bench::Report("soak: scene objects, most off the level of round 1", Drift(rounds, &Counts::objects),
                  Bench::AtMost(0));
    Bench::Report("soak: loaded bundles, most off the level of round 1", Drift(rounds, &Counts::bundles),
                  Bench::AtMost(0));
    Bench::Report("soak: cached textures, most off the level of round 1", Drift(rounds, &Counts::textures),
                  Bench::AtMost(0));
    Bench::Report("soak: objects that scripts hold, most off the level of round 1",
                  Drift(rounds, &Counts::scriptHandles), Bench::AtMost(0));
    Bench::Report("soak: open files and sockets, most off the level of round 1", Drift(rounds, &Counts::fileHandles),
                  Bench::AtMost(0));
    const auto mostEchoes = std::ranges::max(rounds, {}, &Counts::echoes).echoes;
    Bench::Report("soak: the player's chat lines that came back in a round, most", mostEchoes, Bench::AtMost(1));
    Bench::Report("soak: resident memory at the end / after round 1",
                  static_cast<double>(rounds.back().resident) / static_cast<double>(rounds.front().resident),
                  Bench::AtMost(1.05));
}

}  // namespace
}  // namespace Orvik
