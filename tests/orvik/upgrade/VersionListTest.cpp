/*
 * Checks how a version list is parsed, and how the packages to download are chosen from it and
 * sized.
 */
#include "orvik/upgrade/VersionList.h"

#include <gmock/gmock.h>

namespace Orvik {
namespace {

using namespace testing;

TEST(VersionList, ReadsLooselyWrittenLines) {
    // The first "=" alone splits the top line, and a size that is no number counts as 0. Spaces go
    // at the ends of a field but stay inside a name.
    const VersionList list = VersionList::Parse("v=a=7\r\n 5- 6 ; 12 ;more\r \t\n7;big\n", "http://host/up_");
    EXPECT_EQ(list.newest, "a=7");
    EXPECT_THAT(list.packages, ElementsAre(FieldsAre(12, "6", "5- 6.zip", "http://host/up_5- 6.zip"),
                                           FieldsAre(0, "7", "7.zip", "http://host/up_7.zip")));
    EXPECT_THAT(VersionList::Parse("no mark"), FieldsAre("", IsEmpty()));
}

TEST(VersionList, ChoosesWhatFollowsTheInstalledVersion) {
    // All three sizes make 4001048576 bytes, more than a signed 32-bit int holds. Divided by
    // 1048576 that is 3815.7, cut to 3815.
    const VersionList list = VersionList::Parse("version=103\n100-101;2000000000\n101-102;2000000000\n102-103;1048576");
    // An unknown version gets the whole list, and 10 must not pass for the start of 100.
    const struct {
        const char* installed;
        size_t packages;
        bool isInList;
        int megabytes;
    } cases[] = {{"100", 3, true, 3815}, {"101", 2, true, 1908}, {"103", 0, false, 0},
                 {"99", 3, false, 3815}, {"10", 3, false, 3815}, {"0", 3, false, 3815}};
    for (const auto& [installed, packages, isInList, megabytes] : cases) {
        SCOPED_TRACE(installed);
        const UpgradeList chosen = list.PackagesAfter(installed);
        EXPECT_THAT(chosen, SizeIs(packages));
        EXPECT_EQ(VersionList::checkVersionIfInList(installed, chosen), isInList);
        EXPECT_EQ(VersionList::MegabytesOf(chosen), megabytes);
    }
}

}  // namespace
}  // namespace Orvik
