#include "engine/clean/DeleteMode.h"

#include "platform/desktop/DataFolder.h"
#include "platform/text/IniFile.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

#include <utility>

namespace {

// File times have a coarse grain, so two writes in place close together can leave the same
// size and times. Most Linux file systems take them from the kernel's coarse clock, a tick of
// at most 10 ms; some keep whole seconds (ext4 with small inodes, sshfs), FAT two. A version
// is only kept once each of its times lies far enough before the moment it was looked at that
// any later write shows in it: a time with a fraction of a second comes from a fine grain, one
// without may come from whole seconds.
constexpr qint64 FineGrainSettledNs = 250'000'000;
constexpr qint64 WholeSecondsSettledNs = 2'000'000'000;

bool settled(qint64 timeNs, qint64 nowNs)
{
    const bool wholeSeconds = timeNs % 1'000'000'000 == 0;
    return timeNs + (wholeSeconds ? WholeSecondsSettledNs : FineGrainSettledNs) <= nowNs;
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool settledBy(const FileVersion& version, qint64 nowNs)
{
    return settled(version.modifiedNs, nowNs) && settled(version.changedNs, nowNs);
}

bool parse(const QString& path)
{
    return IniFile(path).readFlag(QStringLiteral("General"), QStringLiteral("delete"), true);
}

} // namespace

bool ReadDeleteMode(const QString& fileName)
{
    return parse(DataFolder::file(fileName));
}

qint64 DeleteMode::systemClock()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

std::optional<FileVersion> DeleteMode::statIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
                       nanoseconds(info.st_ctim)};
}

DeleteMode::DeleteMode(QString path, Clock now, Identity identity)
    : m_path(std::move(path))
    , m_now(std::move(now))
    , m_identity(std::move(identity))
{}

bool DeleteMode::toTrash()
{
    const qint64 now = m_now(); // before looking: a write after this shows in the times
    const std::optional<FileVersion> version = m_identity(m_path);
    if (!version)
        return parse(m_path);
    if (m_parsedVersion == version)
        return m_parsedToTrash;
    const bool toTrash = parse(m_path);
    if (settledBy(*version, now)) {
        m_parsedVersion = version;
        m_parsedToTrash = toTrash;
    }
    return toTrash;
}
