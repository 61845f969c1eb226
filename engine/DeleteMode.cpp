#include "engine/DeleteMode.h"

#include "platform/DataFolder.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <optional>

// The delete worker asks for every file it removes, and parsing the settings file each time
// would cost more than the removal itself. So the last parsed value is kept with what tells
// that version of the file from any other, and the file is parsed again only when that
// changes: a settings write replaces the file (a new inode), an edit in place changes its
// size or times.
namespace {

// File times have a coarse grain (a clock tick; two seconds on FAT), so two writes in place
// close together can leave the same size and times. A version is only kept once its times
// lie this long before the moment it was looked at: any later write then shows in them.
constexpr qint64 SettledNs = 2'000'000'000;

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

struct FileVersion {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileVersion&) const = default;
    bool settledBy(qint64 nowNs) const
    {
        return std::max(modifiedNs, changedNs) + SettledNs <= nowNs;
    }
};

struct ParsedFile {
    QString path;
    FileVersion version;
    bool toTrash = true;
};

QMutex lastParsedMutex;
std::optional<ParsedFile> lastParsed;

std::optional<FileVersion> versionOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
                       nanoseconds(info.st_ctim)};
}

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

bool parse(const QString& path)
{
    return IniFile(path).readFlag(QStringLiteral("General"), QStringLiteral("delete"), true);
}

} // namespace

bool ReadDeleteMode(const QString& fileName)
{
    const QString path = DataFolder::file(fileName);
    const qint64 now = nowNs(); // before looking: a write after this shows in the times
    const std::optional<FileVersion> version = versionOf(path);
    if (!version)
        return parse(path);
    {
        QMutexLocker lock(&lastParsedMutex);
        if (lastParsed && lastParsed->path == path && lastParsed->version == *version)
            return lastParsed->toTrash;
    }
    const bool toTrash = parse(path);
    if (version->settledBy(now)) {
        QMutexLocker lock(&lastParsedMutex);
        lastParsed = ParsedFile{path, *version, toTrash};
    }
    return toTrash;
}
