#include "platform/fs/OpenFileLimit.h"
#include "platform/fs/WalkPath.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

// The start raises the soft limit of open files to the hard one; a walk only reads it.
TEST(OpenFileLimit, RaisedByTheStartAndNeverByAWalk)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 128 || saved.rlim_max == RLIM_INFINITY)
        GTEST_SKIP() << "the hard limit of open files leaves no room to lower the soft one";
    const rlimit lowered{64, saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);

    const WalkPath walk;
    rlimit now{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &now), 0);
    EXPECT_EQ(now.rlim_cur, rlim_t(64));

    RaiseOpenFileLimit();
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &now), 0);
    EXPECT_EQ(now.rlim_cur, saved.rlim_max);
    EXPECT_EQ(now.rlim_max, saved.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &saved);
}
