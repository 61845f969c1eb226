/*
 * Tells a tagged cache folder by opening the tag relative to the folder's descriptor and comparing
 * its first bytes with the signature; any failure on the way counts as not tagged.
 */
#include "platform/fs/CacheDirTag.h"

#include "platform/fs/OpenFolder.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view signature = "Signature: 8a477f597d28d172789f06886806bc55";

} // namespace

namespace CacheDirTag {

bool marks(const OpenFolder& folder)
{
    if (!folder.isOpen())
        return false;
    const int fd = ::openat(folder.descriptor(), std::string(fileName).c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info {};
    char start[signature.size()];
    std::size_t read = 0;
    // Checked on the open descriptor, so the file tested is the one read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // A read may return fewer bytes than asked for, so it repeats until all 43 are there or
        // the file ends.
        while (read < sizeof start) {
            const ssize_t got = ::read(fd, start + read, sizeof start - read);
            if (got <= 0)
                break;
            read += std::size_t(got);
        }
    }
    ::close(fd);
    return read == sizeof start && std::string_view(start, read) == signature;
}

} // namespace CacheDirTag
