#include "platform/fs/OpenFileLimit.h"

#include <sys/resource.h>

void RaiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    // Refused (by a security module, say), the limit stays as it was: the walk keeps within
    // whatever it is.
    ::setrlimit(RLIMIT_NOFILE, &limit);
}
