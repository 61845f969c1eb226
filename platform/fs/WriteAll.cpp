/*
 * Repeats write() from the first unwritten byte until none is left.
 */
#include "platform/fs/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

bool WriteAll(int fd, QByteArrayView bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno != EINTR)
            return false;
        // An interrupted write returns -1, which must not move the position back.
        written += std::max<ssize_t>(step, 0);
    }
    return true;
}
