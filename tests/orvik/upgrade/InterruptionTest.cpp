#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/Files.h"
#include "support/upgrade/UpgradeTest.h"

namespace {

// Inodes.
std::set<ino_t> flushed;

}  // namespace

// In place of the C library's, for this whole program. Hundreds of installations cannot each wait for a busy disk.
extern "C" int fsync(int descriptor) {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    struct stat status {};
    const int result = fstat(descriptor, &status);
    flushed.insert(status.st_ino);
    return result;
}

extern "C" int fdatasync(int descriptor) {
    return fsync(descriptor);
}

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
        mServer.Serve("/res_version.txt", "version=3\n1-2;3145728\n2-3;1048576");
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

TEST_P(Interrupting, TheDiskHasEveryFileAndFolderBeforeTheVersionFileAppears) {
    Launch(GetParam(), "[DEBUG]\nNO_HOTFIX=1");
    flushed.clear();
    std::set<ino_t> flushedInTime;
    WatchFirstStart([&] {
        if (!Files::Exists(mFolder / "home/res_version.txt")) flushedInTime = flushed;
    });
    ASSERT_EQ(Installed(), TreeOf(1));
    for (const auto& [file, content] : TreeOf(1)) {
        for (std::string path = file; !path.empty(); path = Files::FolderOf(path)) {
            struct stat status {};
            ASSERT_EQ(stat((mFolder / ("home/" + path)).c_str(), &status), 0);
            EXPECT_THAT(flushedInTime, Contains(status.st_ino)) << path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Interrupting, Values("zip", "raw", "net"), [](const auto& mode) { return mode.param; });

}  // namespace
}  // namespace Orvik
