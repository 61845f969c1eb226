/*
 * Turns a filter holding a "/" into a base folder, the plain folders to open below it and the
 * parts still to be matched name by name. Parsing and the explanation shown to the user both split
 * the filter with partsOf and cut it with placeLength. System places go through the same parsing,
 * then have their last part replaced. Matching writes to a hit list shared by the const methods,
 * so one object must not be matched from two threads at once.
 */
#include "engine/scan/LocationType.h"

#include <QFile>

#include <algorithm>

namespace {

bool hasWildcard(const QString& part)
{
    return part.contains(u'*') || part.contains(u'?');
}

// The parts of the filter after "~/" or "/".
QStringList partsOf(const QString& filter)
{
    const qsizetype start = filter.startsWith(QStringLiteral("~/")) ? 2 : 1;
    return filter.mid(start).split(u'/');
}

// How many leading parts are the place: those without wildcards, never the last one.
qsizetype placeLength(const QStringList& parts)
{
    qsizetype length = 0;
    while (length + 1 < parts.size() && !hasWildcard(parts[length]))
        ++length;
    return length;
}

QByteArray asFolder(QByteArray path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

} // namespace

bool LocationType::namesPlaces(const QString& filter)
{
    return filter.contains(u'/');
}

bool LocationType::looksInACache(const QString& filter)
{
    const QStringList parts = partsOf(filter);
    return std::any_of(parts.begin(), parts.end() - 1, [](const QString& part) {
        return part.contains(QStringLiteral("cache"), Qt::CaseInsensitive);
    });
}

QString LocationType::whyNotAPlace(const QString& filter)
{
    if (!filter.startsWith(QStringLiteral("~/")) && !filter.startsWith(u'/'))
        return QStringLiteral("a filter with \"/\" names a place: it begins with \"~/\" or \"/\"");
    for (const QString& part : partsOf(filter)) {
        if (part.isEmpty())
            return QStringLiteral("a filter with \"/\" has no empty part: \"%1\"").arg(filter);
        if (part == u'.' || part == QStringLiteral(".."))
            return QStringLiteral("a filter with \"/\" has no \".\" or \"..\" part: \"%1\"")
                .arg(filter);
    }
    return {};
}

std::optional<LocationType> LocationType::parse(const QString& filter, const QByteArray& home,
                                                const QByteArray& cacheHome)
{
    if (!namesPlaces(filter) || !whyNotAPlace(filter).isEmpty())
        return std::nullopt;
    QStringList parts = partsOf(filter);
    LocationType type;
    if (filter.startsWith(u'/')) {
        type.m_base = "/";
    } else if (parts.size() > 1 && parts.first() == QStringLiteral(".cache") &&
               !cacheHome.isEmpty()) {
        // The cache folder stands for ".cache" itself, so that part is dropped. "~/.cache" alone
        // keeps it, as the entry to match in the home folder, and with no cache folder given it is
        // an ordinary folder below home.
        type.m_base = asFolder(cacheHome);
        parts.removeFirst();
    } else if (!home.isEmpty()) {
        type.m_base = asFolder(home);
    } else {
        return std::nullopt;
    }
    const qsizetype place = placeLength(parts);
    for (qsizetype part = 0; part < parts.size(); ++part) {
        if (part < place) {
            type.m_placeFolders.push_back(QFile::encodeName(parts[part]));
        } else {
            type.m_parts.push_back(parts[part]);
            type.m_matchers.emplace_back(QStringList{parts[part]});
        }
    }
    return type;
}

std::optional<LocationType> LocationType::inSystem(const QByteArray& root, const QString& folders,
                                                   const QStringList& names,
                                                   const QStringList& leftAlone)
{
    std::optional<LocationType> type = parse(u'/' + folders + QStringLiteral("/*"), {}, {});
    if (!type || names.isEmpty())
        return std::nullopt;
    type->m_base = asFolder(root);
    type->m_stepsOntoOtherMounts = type->m_base == "/";
    // A part's text and its matcher share an index, so both are replaced together.
    type->m_parts.back() = names.join(u' ');
    type->m_matchers.back() = WildcardSet(names);
    if (!leftAlone.isEmpty())
        type->m_leftAlone.emplace(leftAlone);
    return type;
}

QByteArray LocationType::place() const
{
    QByteArray path = m_base;
    for (const QByteArray& folder : m_placeFolders)
        path += folder + '/';
    return path;
}

bool LocationType::partMatches(int part, std::string_view name) const
{
    m_matchers[size_t(part)].match(name, m_hits);
    if (m_hits.empty())
        return false;
    // Exceptions count for the last part only; folders on the way there are matched without them.
    // The first result is used up by now, so the hit list can be filled again.
    if (part + 1 < partCount() || !m_leftAlone)
        return true;
    m_leftAlone->match(name, m_hits);
    return m_hits.empty();
}

bool LocationType::partIsName(int part) const
{
    return !hasWildcard(m_parts[size_t(part)]);
}

QString LocationType::explain(const QString& filter)
{
    if (!namesPlaces(filter))
        return QStringLiteral("Lists every entry named like \"%1\" in the folders searched")
            .arg(filter);
    if (const QString why = whyNotAPlace(filter); !why.isEmpty())
        return why.left(1).toUpper() + why.mid(1);
    const QString prefix = filter.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral("~/");
    const QStringList parts = partsOf(filter);
    const qsizetype place = placeLength(parts);
    const QString folder = prefix + QStringList(parts.mid(0, place)).join(u'/') +
                           (place > 0 ? QStringLiteral("/") : QString());
    const QString last = parts.last();
    if (parts.size() - place == 1)
        return QStringLiteral("Lists every entry named like \"%1\" in %2, a folder with all it "
                              "holds")
            .arg(last, folder);
    return QStringLiteral("Lists every entry named like \"%1\" in the folders \"%2\" of %3, a "
                          "folder with all it holds")
        .arg(last, QStringList(parts.mid(place, parts.size() - place - 1)).join(u'/'), folder);
}
