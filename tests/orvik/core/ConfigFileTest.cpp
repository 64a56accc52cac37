#include "orvik/core/ConfigFile.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include "orvik/core/AppLanguages.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/LocalDataMgr.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Files.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using Ini = CoreTest;

TEST_F(Ini, ReadsItsDialect) {
    const std::pair<const char*, const char*> cases[] = {
        {"k=v\n  [ Net ]  \r\nkey = a=b\r=v", "[Net]\nkey=a=b\n=v\n"},
        {"[a=b]", "[a=b]\n[a=b]\n"},
        {"[x] y=1", "[x]\n[x] y=1\n"},
        {"[s]\na=1\n[]\nb=2\n[t]\n[open=1\nc=3", "[s]\na=1\n[t]\nc=3\n"},
        {"[s]\nk=1\nj=1\n[t]\na=1\n[s]\nk=2", "[s]\nk=2\nj=1\n[t]\na=1\n"},
        {"\xEF\xBB\xBF[s]\n# k=v\n; k=v # too\nalone", "[s]\n; k=v # too\n"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(ConfigFile(mFolder.Write("a.ini", text)).serialize(), written);

    ConfigFile file;
    file.open_string("[n]\nsigned= -7 \nfraction=1.5");
    EXPECT_EQ(file.GetInt("n", "signed", 9), -7);
    EXPECT_EQ(file.GetInt("n", "fraction", 9), 0);
    EXPECT_EQ(file.GetInt("n", "missing", 9), 9);
}

TEST_F(Ini, ALineBreakCannotAddKeysToTheFile) {
    ConfigFile file(mFolder / "a.ini");
    file.SetString("s\n", "k\r", "v\r\nadmin=1");
    file.setSection("empty", {});
    file.save();
    EXPECT_EQ(mFolder.Read("a.ini"), "[s ]\nk =v admin=1\n[empty]\n");
}

TEST_F(Ini, AFileThatCouldNotBeReadIsNotSavedOver) {
    const std::string path = mFolder.Write("a.ini", "[s]\nprecious=1\n");
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    ConfigFile file;
    // The sanitizers need a descriptor of their own for their first look at an error.
    file.openRead(mFolder / "missing.ini");
    ExpectError("missing.ini");
    const rlimit noDescriptors{0, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &noDescriptors);
    file.open(path);
    setrlimit(RLIMIT_NOFILE, &limit);
    ExpectError("a.ini");

    file.SetString("s", "k", "v");
    file.save();
    ExpectError("not saved over");
    EXPECT_EQ(mFolder.Read("a.ini"), "[s]\nprecious=1\n");

    ConfigFile().save();
    ExpectError("FileName is null,save prefile failed");
}

TEST_F(Ini, TheLanguageTableAnswersInTheCurrentLanguage) {
    RunRoutine(AppLanguages::InitLanguageTable("absent.ini"));
    ExpectError("InitLanguageTable:[");
    mFolder.Write("assets/languages.ini", "[ch]\nLAN_OK=好\n[en]\nLAN_OK=OK");
    RunRoutine(AppLanguages::InitLanguageTable("languages.ini"));
    EXPECT_FALSE(AppLanguages::LType("fr"));
    ExpectError("Languages Table Not Contains Type:fr");
    EXPECT_EQ(AppLanguages::LValue("LAN_OK"), "好");
    EXPECT_TRUE(AppLanguages::LType("en"));
    EXPECT_EQ(AppLanguages::LValue("LAN_OK"), "OK");
    EXPECT_EQ(AppLanguages::LValue("LAN_NO"), "---");
}

TEST_F(Ini, LocalDataIsReadOnceAndWrittenOnPauseAndQuit) {
    LocalDataMgr& data = LocalDataMgr::GetInstance();
    mFolder.Write("home/Locals/save", "[s]\nold=1\n");
    data.RemoveValue("save", "s", "old");
    data.SetValue("save", "s", "new", "2");
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[s]\nold=1\n");
    Application::SetPaused(true);
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[s]\nold=1\nnew=2\n");

    data.DeleteFile("save");
    EXPECT_FALSE(Files::Exists(mFolder / "home/Locals/save"));
    data.RemoveValue("save", "s", "old");
    EXPECT_EQ(data.GetValue("save", "s", "new"), "2");
    Application::Shutdown();
    EXPECT_EQ(mFolder.Read("home/Locals/save"), "[s]\nnew=2\n");
}

TEST_F(Ini, LocalDataRefusesOnlyNamesThatWouldNotReadBack) {
    struct Case {
        const char* section;
        const char* key;
        bool readsBack;
    };
    const Case cases[] = {
        {"s", "[k]", false},         {"s", "[k", false},   {"s", "#k", false},
        {"s", "a=b", false},         {"s", "k=", false},   {"s", " k", false},
        {"s", "k\t", false},         {"s", "k\n", false},  {"s", "k\rj", false},
        {"s", "\xff", false},        {"", "k", false},     {" s", "k", false},
        {"s ", "k", false},          {"s\nt", "k", false}, {"s\xc3", "k", false},
        {"lvl=1", "k", true},        {"=", "k", true},     {"[s", "k", true},
        {"#s", "k", true},           {"a]b", "k#", true},  {"s", "", true},
        {"s", "; k", true},          {"s", "k ]", true},   {"s", "k[", true},
        {"s", "\xc3\xa9\x7f", true},
    };
    LocalDataMgr& data = LocalDataMgr::GetInstance();
    for (const auto& [section, key, readsBack] : cases) {
        ConfigFile written(mFolder / "written");
        written.SetString(section, key, "v");
        written.save();
        // A name may read back once and be lost at the next save.
        for (int round = 0; round < 2; ++round) ConfigFile(mFolder / "written").save();
        EXPECT_EQ(ConfigFile(mFolder / "written").GetString(section, key, "") == "v", readsBack)
            << section << "|" << key;
        Files::Remove(mFolder / "written");

        data.SetValue("save", section, key, "v");
        if (!readsBack) ExpectError("would not read back");
    }
    data.Save("save");
    const ConfigFile reread(mFolder / "home/Locals/save");
    for (const auto& [section, key, readsBack] : cases) {
        EXPECT_EQ(reread.GetString(section, key, ""), readsBack ? "v" : "") << section << "|" << key;
    }
}

TEST_F(Ini, ASavedSectionWhoseNameHoldsEqualsTakesNewValues) {
    LocalDataMgr& data = LocalDataMgr::GetInstance();
    mFolder.Write("home/Locals/save", "[lvl=1]\nscore=5\n");
    EXPECT_EQ(data.GetValue("save", "lvl=1", "score"), "5");
    data.SetValue("save", "lvl=1", "score", "6");
    data.Save("save");
    EXPECT_EQ(ConfigFile(mFolder / "home/Locals/save").GetString("lvl=1", "score", ""), "6");
}

// The line "[a =b]" also gives the key "[a" with the value "b]", which would be written as the line "[a=b]".
TEST_F(Ini, ASectionWhoseLineWouldWriteBackAsAnotherIsRefusedAndOneStoredAlreadyKeepsItsKeys) {
    for (const char* section : {"a =b", "a= b", "a = b", "x] y = 1"}) {
        LocalDataMgr::GetInstance().SetValue("save", section, "k", "v");
        ExpectError(fmt::format("SetValue(\"save\"): the section \"{}\" would not read back", section));
        GlobalSettings::SetUserSettingValue(section, "k", "v");
        ExpectError(fmt::format("SetUserSettingValue: the section \"{}\" would not read back", section));
    }

    // As an earlier version wrote them.
    const std::string path = mFolder.Write("save", "[a =b]\nk=1\n[a=b]\nk=2\n");
    std::string written;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ConfigFile file(path);
        EXPECT_EQ(file.GetString("a =b", "k", ""), "1");
        EXPECT_EQ(file.GetString("a=b", "k", ""), "2");
        file.save();
        if (round > 1) {
            EXPECT_EQ(mFolder.Read("save"), written) << "it grows";
        }
        written = mFolder.Read("save");
    }
}

TEST_F(Ini, LocalDataStaysInItsFolder) {
    LocalDataMgr& data = LocalDataMgr::GetInstance();
    mFolder.Write("home/outside", "[s]\nk=secret\n");
    EXPECT_EQ(data.GetValue("../outside", "s", "k"), "");
    data.SetValue("../outside", "s", "k", "changed");
    data.DeleteFile("../outside");
    data.SaveAll();
    EXPECT_EQ(TakeErrors().size(), 3U);
    EXPECT_EQ(mFolder.Read("home/outside"), "[s]\nk=secret\n");

    data.SetValue("sub/f2", "s", "k", "v");
    ExpectError("No such file or directory");
    Application::Shutdown();
    ExpectError(mFolder / "home/Locals/sub/f2 could not be opened, so it is not saved");
}

}  // namespace
}  // namespace Orvik
