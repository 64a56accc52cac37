/*
 * Runs Diff on small applications packed into a temporary folder and reads back what it leaves on
 * the server. App builds one version, Diff turns a pair of them into a package and a line of the
 * version list, and ExpectRefused checks the reason for a refusal. Within a test the server folder
 * carries over from call to call, so the order of the calls matters.
 */
#include "tool/Diff.h"

#include <gmock/gmock.h>

#include "platform/engine/assets/ZipArchive.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/roreve/Zip.h"
#include "support/runtime/TempFolder.h"

namespace Orvik {
namespace {

using namespace Runtime;
using namespace testing;

class Diffing : public Test {
protected:
    // An application of that version with those installed files.
    std::string App(const std::string& version, std::vector<Testing::ZipEntry> files) const {
        files.push_back({"res_version.txt", version});
        Files::CreateFolder(mFolder / version);
        Testing::WriteZip(mFolder / (version + "/base.zip"), files);
        return mFolder / version;
    }
    std::string SizeOf(const std::string& name) const { return std::to_string(Files::SizeOf(mServer + "/" + name)); }
    void ExpectRefused(const std::string& from, const std::string& to, const std::string& reason) const {
        EXPECT_THAT([&] { Diff(from, to, mServer); }, ThrowsMessage<Error>(HasSubstr(reason)));
    }

    // Has to stay above mServer, whose initial value is made from it.
    Testing::TempFolder mFolder;
    const std::string mServer = mFolder / "server";
};

TEST_F(Diffing, APackageHoldsWhatChangedAndTheListGrowsByIt) {
    // "gone" is a file in version 1 and a folder in version 2, so the package's list has to delete
    // it ahead of adding "gone#back".
    const auto one = App("1", {{"Lua/same.lua", "="}, {"Lua/ui/main.lua", "old"}, {"gone", "x"}});
    const auto two = App("2", {{"Lua/same.lua", "="}, {"Lua/ui/main.lua", "new"}, {"gone/back", "y"}});
    Diff(one, two, mServer);
    // As a number 10 is above 2, though as text it would sort before it. The first pair is then
    // diffed again, which must neither repeat its line nor set the version back from 10.
    Diff(two, App("10", {}), mServer);
    Diff(one, two, mServer);

    const Engine::ZipArchive package(mServer + "/1-2.zip");
    EXPECT_THAT(package.Paths(), UnorderedElementsAre("res_version.txt", "Lua#ui#main.lua.patch", "gone#back"));
    EXPECT_EQ(Text::Decode(package.Read("res_version.txt")), "2\nD\tgone\nM\tLua#ui#main.lua.patch\nA\tgone#back\n");
    EXPECT_EQ(mFolder.Read("server/res_version.txt"),
              "version=10\n1-2;" + SizeOf("1-2.zip") + "\n2-10;" + SizeOf("2-10.zip") + "\n");
    EXPECT_THAT(Files::ListTree(mServer), ElementsAre("1-2.zip", "2-10.zip", "res_version.txt"));
}

TEST_F(Diffing, WhatCannotBeShippedIsRefusedWithTheReason) {
    const auto one = App("1", {});
    const std::pair<std::string, std::string> names[] = {{"a#b", "slash"},
                                                         {"my.patches/a", "marks a patch"},
                                                         {"a\tb", "tab"},
                                                         {"a ", "blanks"},
                                                         {std::string(250, 'a'), "too long"},
                                                         {"Cache/a", "uses that name"},
                                                         {"1-2.zip", "uses that name"}};
    for (const auto& [name, reason] : names) ExpectRefused(one, App("2", {{name, "x"}}), reason);
    ExpectRefused(one, one, "must be above");
    ExpectRefused(one, mFolder / "nothing", "no packed application");
    ExpectRefused(App("1.5", {}), App("2", {}), "no whole number");
    // Has to come before the Diff that succeeds, since that one creates the folder.
    EXPECT_FALSE(Files::FolderExists(mServer));

    Diff(one, App("2", {}), mServer);
    // The list now ends at 2, so a step from 3 to 4 would not join on to it.
    ExpectRefused(App("3", {}), App("4", {}), "ends at version 2");
}

}  // namespace
}  // namespace Orvik
