#include "platform/roreve/RoReve.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/roreve/Zip.h"
#include "support/runtime/TempFolder.h"

using namespace Runtime;
using namespace testing;
using namespace Testing;

namespace {

struct Extraction : Test {
    int Extract() { return KvFileExtract(zip.c_str(), (folder / "out").c_str(), nullptr, nullptr); }

    TempFolder folder;
    std::string zip = folder / "a.zip";
};

struct Patching : Test {
    std::string Diff(std::string_view before, std::string_view after) {
        EXPECT_EQ(
            KvFileDiff(folder.Write("a", before).c_str(), folder.Write("b", after).c_str(), (folder / "patch").c_str()),
            0);
        return folder.Read("patch");
    }

    int Patch(std::string_view file, std::string_view patch) {
        return KvFilePatch(folder.Write("old", file).c_str(), (folder / "new").c_str(),
                           folder.Write("patch", patch).c_str());
    }

    TempFolder folder;
};

}  // namespace

TEST_F(Extraction, WritesEveryEntryOverWhatIsThere) {
    const std::string large(300'000, 'x');
    WriteZip(zip,
             {{"empty/"}, {"a/b/名.txt", "text"}, {"large", large}, {"nothing"}, {"./twice", "1"}, {"twice", "2"}});
    folder.Write("out/large", "old");
    ASSERT_EQ(Extract(), ROREVE_OK);
    EXPECT_THAT(Files::ListTree(folder / "out"), ElementsAre("a/b/名.txt", "large", "nothing", "twice"));
    EXPECT_TRUE(Files::FolderExists(folder / "out/empty"));
    EXPECT_EQ(folder.Read("out/large"), large);
    EXPECT_EQ(folder.Read("out/twice"), "2");
}

TEST_F(Extraction, AnArchiveThatLeadsOutOfTheFolderWritesNothing) {
    Files::CreateFolder(folder / "out");
    ASSERT_EQ(symlink(folder.Path().c_str(), (folder / "out/planted").c_str()), 0);
    const ZipEntry cases[] = {
        {"../evil"},         {"a/../../evil"}, {folder / "evil"}, {"..\\evil"}, {"link", "..", ZipEntry::Link},
        {"planted/new/evil"}};
    for (const ZipEntry& entry : cases) {
        WriteZip(zip, {{"harmless"}, entry});
        EXPECT_EQ(Extract(), ROREVE_UNSAFE_ENTRY) << entry.name;
        EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("a.zip"));
    }
}

TEST_F(Extraction, ADamagedArchiveIsAnErrorThatKeepsTheOldFile) {
    WriteZip(zip, {{"file", "new content", ZipEntry::Stored}});
    const std::string whole = folder.Read("a.zip");
    folder.Write("out/file", "old");
    for (const std::string& damaged :
         {Text::Replace(whole, "new content", "bad content"), whole.substr(0, 50), std::string()}) {
        folder.Write("a.zip", damaged);
        EXPECT_EQ(Extract(), ROREVE_BAD_ARCHIVE);
        EXPECT_THAT(Files::ListTree(folder / "out"), ElementsAre("file"));
        EXPECT_EQ(folder.Read("out/file"), "old");
    }
    EXPECT_EQ(KvFileExtract(nullptr, "", nullptr, nullptr), ROREVE_BAD_ARGUMENT);
}

TEST_F(Extraction, OneEntryLandsUnderItsOwnName) {
    WriteZip(zip, {{"assets/base.zip", "base"}, {"other"}});
    EXPECT_EQ(KvSpecifiedFileExtract(zip.c_str(), "base.zip", (folder / "out/").c_str()), ROREVE_NO_SUCH_ENTRY);
    EXPECT_EQ(KvSpecifiedFileExtract(zip.c_str(), "assets/base.zip", (folder / "out/").c_str()), ROREVE_OK);
    EXPECT_THAT(Files::ListTree(folder / "out"), ElementsAre("base.zip"));
    EXPECT_EQ(folder.Read("out/base.zip"), "base");
}

TEST_F(Patching, TurnsTheOldFileIntoTheNewOneAndLeavesTheNewOneAsItIs) {
    std::string large;
    for (int i = 0; i < 60'000; ++i) large += std::to_string(i * 7919);
    const std::pair<std::string, std::string> cases[] = {
        {"", "new"}, {"old", ""}, {"", ""}, {large, Text::Replace(large, "12345", "!")}};
    for (const auto& [before, after] : cases) {
        const std::string patch = Diff(before, after);
        EXPECT_LT(patch.size(), 1000);
        for (const std::string& file : {before, after}) {
            ASSERT_EQ(Patch(file, patch), ROREVE_OK);
            EXPECT_EQ(folder.Read("new"), after);
        }
    }
}

TEST_F(Patching, AWrongFileOrADamagedPatchLeavesNoNewFile) {
    const std::string patch = Diff("the old text", "the new text");
    EXPECT_EQ(Patch("the odd text", patch), ROREVE_WRONG_OLD_FILE);
    for (size_t i = 0; i < patch.size(); ++i) {
        std::string altered = patch;
        altered[i] ^= 1;
        EXPECT_EQ(Patch("the old text", altered), ROREVE_BAD_PATCH) << i;
        EXPECT_EQ(Patch("the old text", patch.substr(0, i)), ROREVE_BAD_PATCH) << i;
    }
    EXPECT_FALSE(Files::Exists(folder / "new"));
}
