/*
 * Checks that the process may open as many files as its hard limit allows, after first lowering
 * its own soft limit.
 */
#include "platform/device/OpenFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace Device {
namespace {

rlimit OpenFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit;
}

TEST(OpenFiles, TheSoftLimitRisesToTheHardOne) {
    rlimit low = OpenFileLimit();
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    low.rlim_cur = std::min<rlim_t>(low.rlim_max, 64);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);

    EXPECT_TRUE(RaiseOpenFileLimit());
    EXPECT_EQ(OpenFileLimit().rlim_cur, low.rlim_max);
    // Raising a limit that is already at the top has to succeed as well.
    EXPECT_TRUE(RaiseOpenFileLimit());
    EXPECT_EQ(OpenFileLimit().rlim_cur, low.rlim_max);
}

}  // namespace
}  // namespace Device
