/*
 * Sorts found entries into groups keyed by type and, where asked, by application, with a running
 * byte total for each group. Adding an entry first finds its group, and for that its application,
 * which is worked out from the folder's path once and then remembered. Only entries directly in a
 * folder that names no application have their own path built and matched. Groups are appended and
 * never moved here, so an index handed out stays good; sorting by size gives an order of indices
 * instead.
 */
#include "engine/results/EntryGrouper.h"

#include "platform/desktop/XdgFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// The first folder name of `path` below `base` (which ends in "/"), or nothing.
std::optional<QByteArrayView> firstBelow(QByteArrayView path, QByteArrayView base)
{
    // An empty base is a prefix of every path, so without the size test an unknown cache home
    // would claim them all.
    if (base.size() <= 1 || !path.startsWith(base) || path.size() == base.size())
        return std::nullopt;
    const QByteArrayView rest = path.sliced(base.size());
    const qsizetype slash = rest.indexOf('/');
    // With base "/home/u/.cache/", the path "/home/u/.cache/foo/bar" gives "foo"; a file directly
    // in the base has no further slash and gives its own name.
    return slash < 0 ? rest : rest.first(slash);
}

// The home's application folders with their cache homes: ~/.var/app/ID/cache and
// ~/snap/NAME/common/.cache.
constexpr struct {
    const char* under;
    const char* cache;
} ApplicationHomes[] = {{".var/app/", "/cache/"}, {"snap/", "/common/.cache/"}};

QByteArray withSlash(const QString& folder)
{
    return folder.isEmpty() ? QByteArray() : QFile::encodeName(folder) + '/';
}

// Takes the function, not its result, so that the call runs inside the try; the constructor's
// initialisers would otherwise let the exception out.
QByteArray folderOrEmpty(QString (*folder)())
{
    try {
        return withSlash(folder());
    } catch (const std::exception&) {
        return {}; // no usable HOME: no cache home to tell applications by
    }
}

} // namespace

QString groupTitle(const QString& typeName, const QString& application)
{
    if (application.isEmpty())
        return typeName;
    return QCoreApplication::translate("EntryGrouper", "Cache of %1").arg(application);
}

EntryGrouper::EntryGrouper()
    : m_home(folderOrEmpty(&XdgFolders::home))
    , m_cacheHome(folderOrEmpty(&XdgFolders::cacheHome))
{}

QString EntryGrouper::applicationOf(QByteArrayView path, QByteArrayView home,
                                    QByteArrayView cacheHome)
{
    for (const auto& place : ApplicationHomes) {
        const QByteArray under = home.toByteArray() + place.under;
        const std::optional<QByteArrayView> id = firstBelow(path, under);
        // The bytes after the ID must start with the cache part and go on past it, so the cache
        // home itself does not match. For "/home/u/.var/app/org.x.Y/cache/a" the base is 17 bytes,
        // the ID 7 and "/cache/" 7, and the path's 32 bytes exceed their sum of 31.
        if (id && path.sliced(under.size() + id->size()).startsWith(place.cache) &&
            path.size() > under.size() + id->size() + qsizetype(qstrlen(place.cache)))
            return QFile::decodeName(id->toByteArray());
    }
    // Tried last: if the cache home itself lies in an application's folder, the ID found above
    // wins over the folder name below the cache home.
    if (const std::optional<QByteArrayView> name = firstBelow(path, cacheHome))
        return QFile::decodeName(name->toByteArray());
    return {};
}

QString EntryGrouper::applicationOf(const FolderTable& folders, FolderTable::Index folder,
                                    QByteArrayView name)
{
    // The memo is keyed by the folder's index alone, so one grouper must be used with one
    // FolderTable. An empty answer is stored too.
    auto known = m_folderApplication.constFind(folder);
    if (known == m_folderApplication.cend())
        known = m_folderApplication.insert(
            folder, applicationOf(folders.path(folder), m_home, m_cacheHome));
    if (!known->isEmpty())
        return *known;
    // The entry lies in a cache home itself: it is an application's own.
    return applicationOf(folders.entryPath(folder, name), m_home, m_cacheHome);
}

quint32 EntryGrouper::groupOf(int pattern, bool byApplication, const FolderTable& folders,
                              FolderTable::Index folder, QByteArrayView name)
{
    // Without `byApplication` the second half stays empty, giving one group per type. The type is
    // part of the key, so one application under two types has two groups.
    std::pair<int, QString> key{pattern, {}};
    if (byApplication)
        key.second = applicationOf(folders, folder, name);
    auto known = m_byKey.constFind(key);
    if (known == m_byKey.cend()) {
        m_groups.push_back({pattern, key.second, {}, 0});
        known = m_byKey.insert(key, quint32(m_groups.size() - 1));
    }
    return *known;
}

quint32 EntryGrouper::add(quint32 at, int pattern, bool byApplication, const FolderTable& folders,
                          FolderTable::Index folder, QByteArrayView name, qint64 size)
{
    const quint32 group = groupOf(pattern, byApplication, folders, folder, name);
    m_groups[group].entries.push_back(at);
    m_groups[group].bytes += size;
    return group;
}

std::vector<quint32> EntryGrouper::largestFirst() const
{
    std::vector<quint32> order(m_groups.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable to keep ties in order of arrival: totals of 5, 9 and 5 give the
    // order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [this](quint32 a, quint32 b) {
        return m_groups[a].bytes > m_groups[b].bytes;
    });
    return order;
}
