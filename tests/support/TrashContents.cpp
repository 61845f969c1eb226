/*
 * Looks up a trashed entry by reading the .trashinfo files as raw bytes and checking that the
 * stored entry exists, and empties the trash by removing its folder tree. Both work on
 * $XDG_DATA_HOME/Trash, so that variable must be set first.
 */
#include "tests/support/TrashContents.h"

#include "tests/support/FixtureEntries.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

namespace {

QByteArray trashFolder()
{
    return qgetenv("XDG_DATA_HOME") + "/Trash";
}

} // namespace

bool isInTrash(const QByteArray& originalPath)
{
    const QByteArray info = trashFolder() + "/info/";
    DIR* folder = ::opendir(info.constData());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(".trashinfo"))
            continue;
        for (const QByteArray& line : FixtureEntries::readFile(info + name).split('\n')) {
            if (line.startsWith("Path=") &&
                QByteArray::fromPercentEncoding(line.mid(5)) == originalPath) {
                // The suffix is 10 bytes long: a.tmp.trashinfo belongs to files/a.tmp.
                const QByteArray stored = trashFolder() + "/files/" + name.chopped(10);
                struct stat status {};
                // Several infos may name one path, and one stored entry is enough; lstat also
                // finds a link whose target is gone.
                found = found || ::lstat(stored.constData(), &status) == 0;
            }
        }
    }
    ::closedir(folder);
    return found;
}

void emptyTrash()
{
    FixtureEntries::removeTree(trashFolder());
}
