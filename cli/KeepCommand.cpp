// brushwinder keep: the keep-list the window's "Keep" adds to, from the command line.
#include "cli/AbsolutePath.h"
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/MatchOutput.h"
#include "engine/scan/KeepList.h"
#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

const char* pathsWord(qsizetype count)
{
    return count == 1 ? "path" : "paths";
}

// The kept paths, one a line as scan shows a path, or their exact bytes each ended by NUL.
void listKept(CommandLine::OutputForm form)
{
    const bool exact = form == CommandLine::OutputForm::NulTerminated;
    for (const QByteArray& path : KeepList::read(DataFiles::KeepListFile)) {
        const QByteArray record = exact ? path + '\0' : EscapedPath(path) + '\n';
        std::fwrite(record.constData(), 1, size_t(record.size()), stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw PlatformError(QStringLiteral("standard output: ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

// A path is kept as the scan would list it: absolute, its links not followed, whether or not
// anything is there yet.
int RunKeep(const CommandLine& line)
{
    if (line.keep == CommandLine::KeepAction::List) {
        listKept(line.form);
        return ExitCode::Done;
    }
    QList<QByteArray> paths;
    for (const QByteArray& given : line.keepPaths) {
        const QByteArray path = AbsolutePath(given);
        if (!paths.contains(path))
            paths += path;
    }
    if (line.keep == CommandLine::KeepAction::Add) {
        for (const QByteArray& path : paths) {
            struct stat status {};
            if (::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode))
                std::printf("%s is a symbolic link: the link is kept, not what it points to.\n",
                            EscapedPath(path).constData());
        }
        const int added = KeepList::add(DataFiles::KeepListFile, paths);
        const qsizetype already = paths.size() - added;
        std::printf("Kept %d %s", added, pathsWord(added));
        if (already > 0)
            std::printf("; %lld %s kept already", static_cast<long long>(already),
                        already == 1 ? "was" : "were");
    } else {
        const int removed = KeepList::remove(DataFiles::KeepListFile, paths);
        const qsizetype absent = paths.size() - removed;
        std::printf("Took %d %s off the keep-list", removed, pathsWord(removed));
        if (absent > 0)
            std::printf("; %lld %s not on it", static_cast<long long>(absent),
                        absent == 1 ? "was" : "were");
    }
    std::puts(".");
    return ExitCode::Done;
}
