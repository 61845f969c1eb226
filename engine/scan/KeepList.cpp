#include "engine/scan/KeepList.h"

#include "platform/desktop/DataFileLock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/text/AtomicFile.h"
#include "platform/text/TextLines.h"

#include <cstdlib>
#include <optional>

namespace {

// A missing file is an empty list; only a regular file of a data file's size is read.
QByteArray readBytes(const QString& path)
{
    return TextLines::readBytes(path).value_or(QByteArray());
}

// The place a path names with the links of its folders resolved, when it differs: keeping
// alias/a.tmp, where alias is a link to real, also keeps real/a.tmp, which is where a walk
// that never follows a link finds it. The entry itself is not resolved: keeping a link keeps
// the link, not what it points to.
std::optional<QByteArray> resolvedPlace(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return std::nullopt;
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    char* resolved = ::realpath(folder.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray place(resolved);
    std::free(resolved);
    if (!place.endsWith('/'))
        place += '/';
    place += path.mid(slash + 1);
    return place == path ? std::nullopt : std::optional(place);
}

// The records of the list: each run of bytes before a NUL, and an unended last one.
QList<QByteArray> recordsOf(const QByteArray& bytes)
{
    QList<QByteArray> records = bytes.split('\0');
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    records.removeAll(QByteArray());
    return records;
}

} // namespace

QList<QByteArray> KeepList::read(const QString& fileName)
{
    return recordsOf(readBytes(DataFolder::file(fileName)));
}

int KeepList::add(const QString& fileName, const QList<QByteArray>& paths)
{
    const QString path = DataFolder::file(fileName);
    const DataFileLock lock;
    QByteArray bytes = readBytes(path);
    QList<QByteArray> kept = recordsOf(bytes);
    int added = 0;
    const auto keep = [&](const QByteArray& entry) {
        if (entry.isEmpty() || entry.contains('\0') || kept.contains(entry))
            return false;
        // An unended last record is ended first, so that it stays a record of its own.
        if (!bytes.isEmpty() && !bytes.endsWith('\0'))
            bytes += '\0';
        bytes += entry + '\0';
        kept += entry;
        return true;
    };
    for (const QByteArray& entry : paths) {
        added += keep(entry);
        if (const std::optional<QByteArray> place = resolvedPlace(entry))
            keep(*place);
    }
    if (added > 0)
        AtomicFile::replace(path, bytes);
    return added;
}

int KeepList::remove(const QString& fileName, const QList<QByteArray>& paths)
{
    const QString path = DataFolder::file(fileName);
    const DataFileLock lock;
    const QByteArray bytes = readBytes(path);
    QByteArray left;
    int removed = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\0', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        if (paths.contains(bytes.mid(start, end - start)) && end > start)
            ++removed;
        else
            left += bytes.mid(start, next - start);
        start = next;
    }
    if (removed > 0)
        AtomicFile::replace(path, left);
    return removed;
}
