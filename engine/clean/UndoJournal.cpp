#include "engine/clean/UndoJournal.h"

#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/WriteAll.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int fieldsPerEntry = 3;

bool fitsARecord(const QByteArray& field)
{
    return !field.isEmpty() && !field.contains('\0');
}

QString recordError(const QString& path, int error)
{
    return QStringLiteral("cannot record it for the undo in \"%1\": %2")
        .arg(path, qt_error_string(error));
}

} // namespace

UndoJournal::UndoJournal(QString fileName, int syncEvery)
    : m_fileName(std::move(fileName))
    , m_syncEvery(std::max(syncEvery, 1))
{}

UndoJournal::~UndoJournal()
{
    if (m_fd < 0)
        return;
    ::fdatasync(m_fd);
    ::close(m_fd);
}

QByteArray UndoJournal::encode(const TrashedEntry& entry)
{
    if (!fitsARecord(entry.trashFolder) || !fitsARecord(entry.storedName) ||
        !fitsARecord(entry.originalPath))
        return {};
    return entry.trashFolder + '\0' + entry.storedName + '\0' + entry.originalPath + '\0';
}

QList<TrashedEntry> UndoJournal::decode(QByteArrayView bytes)
{
    // Only whole records count: an unended last one is not taken as a path.
    QList<TrashedEntry> entries;
    QByteArray fields[fieldsPerEntry];
    int field = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            break;
        fields[field] = bytes.sliced(start, end - start).toByteArray();
        start = end + 1;
        if (++field == fieldsPerEntry) {
            entries.append({fields[0], fields[1], fields[2]});
            field = 0;
        }
    }
    return entries;
}

QString UndoJournal::add(const TrashedEntry& entry)
{
    const QByteArray record = encode(entry);
    if (record.isEmpty())
        return QStringLiteral("cannot record it for the undo: not a path of a folder");
    if (m_fd < 0)
        return begin(record);
    // The batch written so far reaches the disk before the next entry moves.
    if (m_unsynced >= m_syncEvery) {
        if (::fdatasync(m_fd) != 0)
            return recordError(DataFolder::file(m_fileName), errno);
        m_unsynced = 0;
    }
    if (!WriteAll(m_fd, record)) {
        const int error = errno;
        // A part written is cut off again, so the record ends with a whole entry.
        if (::ftruncate(m_fd, m_end) == 0)
            ::lseek(m_fd, m_end, SEEK_SET);
        return recordError(DataFolder::file(m_fileName), error);
    }
    m_lastStart = m_end;
    m_end += record.size();
    ++m_unsynced;
    return {};
}

void UndoJournal::takeBack()
{
    if (m_fd < 0 || m_lastStart == m_end)
        return;
    if (::ftruncate(m_fd, m_lastStart) == 0 && ::lseek(m_fd, m_lastStart, SEEK_SET) >= 0)
        m_end = m_lastStart;
}

// A new record holding the first entry, written and synced beside the old one, then renamed
// over it: the last clean's record stays whole until this clean has an entry to record.
QString UndoJournal::begin(const QByteArray& firstRecord)
{
    QString path;
    try {
        const DataFileLock lock;
        path = DataFolder::file(m_fileName);
        QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return recordError(path, errno);
        if (!WriteAll(fd, firstRecord) || ::fdatasync(fd) != 0 ||
            ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.constData());
            return recordError(path, error);
        }
        m_fd = fd;
    } catch (const PlatformError& error) {
        return QStringLiteral("cannot record it for the undo: ") + error.message();
    }
    m_lastStart = 0;
    m_end = firstRecord.size();
    m_unsynced = 1;
    return {};
}
