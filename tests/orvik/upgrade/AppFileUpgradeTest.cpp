#include "orvik/upgrade/AppFileUpgrade.h"

#include <latch>

#include "platform/runtime/Files.h"
#include "support/upgrade/UpgradeTest.h"

namespace Orvik {
namespace {

class Installer : public UpgradeTest {
protected:
    std::string At(const std::string& path) const { return mFolder / ("home/" + path); }
};

TEST_F(Installer, SingleFilesAreCopiedMovedAndDeletedWhenTheyAreThere) {
    SetHome({{"a", "one"}, {"b", "two"}, {"empty", ""}, {"old", "three"}});
    AppFileUpgrade::copyfile(At("a"), At("b"));
    AppFileUpgrade::movefile(At("a"), At("c"));
    AppFileUpgrade::deletefile(At("old"));
    AppFileUpgrade::copyfile(At("missing"), At("b"));
    AppFileUpgrade::movefile(At("missing"), At("b"));
    AppFileUpgrade::deletefile(At("missing"));
    EXPECT_TRUE(AppFileUpgrade::check_fileexist(At("b")));
    EXPECT_FALSE(AppFileUpgrade::check_fileexist(At("empty")));
    EXPECT_THROW(AppFileUpgrade::check_fileexist(At("missing")), IoError);
    EXPECT_EQ(Home(), (Contents{{"b", "one"}, {"c", "one"}}));
}

TEST_F(Installer, AFolderIsCopiedWholeAndOverFilesOnlyWhenAsked) {
    SetHome({{"from/a", "new"}, {"from/deep/b", "new"}, {"to/a", "old"}});
    EXPECT_FALSE(AppFileUpgrade::checkfilefolder(At("from/hollow/file"), true));
    EXPECT_TRUE(AppFileUpgrade::copyfolder(At("missing"), At("to"), false));
    EXPECT_FALSE(AppFileUpgrade::copyfolder(At("from"), At("to"), false));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("is there already")));
    EXPECT_EQ(mFolder.Read("home/to/a"), "old");

    EXPECT_TRUE(AppFileUpgrade::copyfolder(At("from"), At("to"), true));
    EXPECT_TRUE(AppFileUpgrade::deleteCacheFolder(At("from")));
    EXPECT_EQ(Home(), (Contents{{"to/a", "new"}, {"to/deep/b", "new"}}));
    EXPECT_TRUE(AppFileUpgrade::checkfilefolder(At("to/hollow/file"), false));
}

TEST_F(Installer, AWorkerRunsOneJobAtATime) {
    std::latch mayEnd(1);
    UpgradeThread worker;
    const auto job = [&](int code) {
        mayEnd.wait();
        return code;
    };
    EXPECT_TRUE(worker.start(job, 7));
    EXPECT_FALSE(worker.start(job, 8));
    mayEnd.count_down();
    RunRoutine(worker.check_run_end());
    EXPECT_EQ(worker.retcode(), 7);
}

}  // namespace
}  // namespace Orvik
