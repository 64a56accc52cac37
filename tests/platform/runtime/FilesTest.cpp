#include "platform/runtime/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/runtime/Error.h"
#include "support/runtime/TempFolder.h"

using namespace Runtime;
using namespace testing;
using Testing::TempFolder;

TEST(Files, AReplaceThatFailsAtAnyStepLeavesTheOldContentAndNothingElse) {
    static int changesLeft;
    const TempFolder folder;
    const std::string path = folder.Write("state.ini", "old");
    Files::WatchChanges([](const std::string&) {
        if (changesLeft-- == 0) throw IoError("disk full");
    });
    for (int step : {0, 1, 2}) {
        changesLeft = step;
        EXPECT_THROW(Files::Replace(path, "new"), IoError);
        EXPECT_EQ(Files::ReadText(path), "old");
        EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("state.ini"));
    }
    Files::Replace(path, "new");
    EXPECT_EQ(Files::ReadText(path), "new");
}

TEST(Files, ANameFromOutsideStaysInItsFolder) {
    EXPECT_EQ(Files::JoinInside("/home/", "a/..b/c.."), "/home/a/..b/c..");
    for (const std::string& name :
         std::vector<std::string>{"..", "../a", "a/../../b", "a/..", "/etc", "..\\a", {"..\0a", 4}}) {
        EXPECT_THROW(Files::JoinInside("/home", name), IoError) << name;
    }
}

TEST(Files, ListingsAreInNameOrder) {
    const TempFolder folder;
    for (const char* name : {"b", "sub/z", "a", "sub/deep/y", "other/x"}) folder.Write(name, "");
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("a", "b"));
    EXPECT_THAT(Files::ListFolders(folder.Path() + "/"), ElementsAre("other", "sub"));
    EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("a", "b", "other/x", "sub/deep/y", "sub/z"));
}

TEST(Files, RemovingAFolderDoesNotFollowLinks) {
    const TempFolder folder;
    folder.Write("keep/file", "kept");
    folder.Write("cache/sub/file", "");
    ASSERT_EQ(symlink((folder / "keep").c_str(), (folder / "cache/link").c_str()), 0);
    Files::RemoveFolder(folder / "cache/");
    Files::RemoveFolder(folder / "cache/");
    EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("keep/file"));
}

TEST(Files, ErrorsNameThePath) {
    const TempFolder folder;
    EXPECT_THAT([&] { Files::ReadAll(folder / "gone"); }, ThrowsMessage<IoError>(HasSubstr("/gone\": No such file")));
    EXPECT_THROW(Files::ReadAll(folder.Path()), IoError);
    EXPECT_THROW(Files::ListFiles(folder / "gone"), IoError);
    EXPECT_THROW(Files::Move(folder / "gone", folder / "there"), IoError);
    EXPECT_THROW(Files::Writer("/dev/full", Files::Writer::Mode::Append).Write("x"), IoError);
}
