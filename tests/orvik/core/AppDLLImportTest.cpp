#include "orvik/core/AppDLLImport.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/roreve/Zip.h"
#include "support/runtime/TempFolder.h"

using namespace Orvik;
using namespace testing;
using namespace Testing;

TEST(AppDLLImport, ReportsProgressAndErrorsOnTheCallingThread) {
    const TempFolder folder;
    const std::string zip = WriteZip(folder / "a.zip", {{"folder/"}, {"folder/a", "1"}, {"b", "2"}});
    std::vector<std::string> calls;
    const auto note = [&, caller = std::this_thread::get_id()](const std::string& call) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        calls.push_back(call);
        return 0;
    };
    const auto progress = [&](uint32_t index, uint32_t total) {
        return note(std::to_string(index) + "/" + std::to_string(total));
    };
    const auto error = [&](const char* message, uint32_t) { return note(message); };

    EXPECT_EQ(AppDLLImport::FileExtract(zip, folder / "out", progress, error), 0);
    EXPECT_NE(AppDLLImport::FileExtract(folder / "missing.zip", folder / "out", progress, error), 0);
    EXPECT_THAT(calls, ElementsAre("1/3", "2/3", "3/3", HasSubstr("missing.zip")));
    EXPECT_EQ(AppDLLImport::FileExtract(zip, folder / "out", [](uint32_t, uint32_t) { return 1; }, {}), ROREVE_STOPPED);
}

TEST(AppDLLImport, ReachesEveryEntry) {
    const TempFolder folder;
    const std::string before = folder.Write("old", "one");
    EXPECT_EQ(AppDLLImport::KvSpecifiedFileExtract(WriteZip(folder / "a.zip", {{"assets/new", "two"}}), "assets/new",
                                                   folder.Path()),
              0);
    EXPECT_EQ(AppDLLImport::KvFileDiff(before, folder / "new", folder / "patch"), 0);
    EXPECT_EQ(AppDLLImport::KvFilePatch(before, folder / "patched", folder / "patch"), 0);
    EXPECT_EQ(folder.Read("patched"), "two");
    EXPECT_EQ(AppDLLImport::GetRoReveVersion(), 1);
}
