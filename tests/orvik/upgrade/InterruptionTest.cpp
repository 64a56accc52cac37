#include "platform/runtime/Files.h"
#include "support/upgrade/UpgradeTest.h"

namespace Orvik {
namespace {

using namespace testing;

class Interrupting : public UpgradeTest, public WithParamInterface<const char*> {
protected:
    ~Interrupting() override { Files::WatchChanges(nullptr); }

    // From an empty folder to version 3, with `watcher` called before each change.
    void WatchFirstStart(std::function<void()> watcher) {
        static std::function<void()> current;
        current = std::move(watcher);
        SetHome({});
        Files::WatchChanges([](const std::string&) { current(); });
        if (!Check()) {
            Answer();
            EXPECT_TRUE(Check());
        }
        Files::WatchChanges(nullptr);
    }

    // The watcher does not see the native library, which writes only into the cache folder. Killed in there, it would
    // leave any of that folder's files unfinished.
    static Contents WithUnfinishedCache(Contents home) {
        for (const auto& [path, content] : Contents(home)) {
            if (!path.starts_with("Cache/")) continue;
            home[path] = home[path + ".draft~"] = content.substr(0, content.size() / 2);
        }
        return home;
    }

    // Both when the server has withdrawn its packages, and when it has not.
    void ExpectRecoveryFrom(const Contents& home) {
        SetHome(home);
        mServer.Serve("/res_version.txt", "version=1");
        ASSERT_TRUE(Check());
        Contents installed = Installed();
        // Nothing reads it, and the next package takes it away.
        installed.erase("res_version.next.draft~");
        EXPECT_THAT(installed, AnyOf(TreeOf(1), TreeOf(2), TreeOf(3)));

        SetHome(home);
        mServer.Serve("/res_version.txt", "version=3\n1-2;1\n2-3;1");
        ASSERT_TRUE(Check());
        EXPECT_EQ(Installed(), TreeOf(3));
    }
};

TEST_P(Interrupting, NoErrorAndNoDeathAtAnyFileOperationBreaksTheInstallation) {
    Launch(GetParam());
    // A process that dies leaves the files exactly as they are at that moment.
    std::set<Contents> deaths;
    int operations = 0;
    WatchFirstStart([&] {
        deaths.insert({Home(), WithUnfinishedCache(Home())});
        ++operations;
    });
    ASSERT_GT(operations, 30);

    for (int failing = 0; failing < operations && !HasFailure(); ++failing) {
        SCOPED_TRACE(failing);
        WatchFirstStart([left = failing]() mutable {
            if (left-- == 0) throw IoError("The disk is full");
        });
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        EXPECT_EQ(Installed(), TreeOf(3));
    }
    for (const Contents& home : deaths) {
        SCOPED_TRACE(PrintToString(home));
        ExpectRecoveryFrom(home);
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("try again now")));
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Interrupting, Values("zip", "raw", "net"), [](const auto& mode) { return mode.param; });

}  // namespace
}  // namespace Orvik
