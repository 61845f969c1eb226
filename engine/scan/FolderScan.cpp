/*
 * Sorts the enabled types among the walkers that serve them when it is built, and later only
 * starts the walks. Name types are left to the name patterns and tagged caches go to the root
 * walk; most others become places, each tied to its type's index. System types are only noted at
 * first, since their places depend on a root folder that may be set after construction.
 * ScanLocations walks the places and ScanRoot one root per call, over the same exclusions,
 * receivers and folder table.
 */
#include "engine/scan/FolderScan.h"

#include "engine/scan/LocationType.h"
#include "engine/scan/SystemTypes.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/WalkPath.h"

#include <QDateTime>
#include <QFile>

namespace {

// The folder "~" stands for in a location type, and the cache folder: none without a usable
// home, as the scan's other places.
struct HomeFolders {
    QByteArray home;
    QByteArray cacheHome;
};

// Each folder is looked up in a try of its own, so a failure of one leaves the other usable. A
// failed lookup leaves an empty path and does not stop the scan from being built.
HomeFolders homeFolders()
{
    HomeFolders folders;
    try {
        folders.home = QFile::encodeName(XdgFolders::home());
    } catch (const PlatformError&) {
    }
    try {
        folders.cacheHome = QFile::encodeName(XdgFolders::cacheHome());
    } catch (const PlatformError&) {
    }
    return folders;
}

// The entries of every cache home, by the XDG Base Directory rule: the user's, and those
// Flatpak and Snap give each application.
const QStringList cacheHomes{QStringLiteral("~/.cache/*"), QStringLiteral("~/.var/app/*/cache/*"),
                             QStringLiteral("~/snap/*/common/.cache/*")};

// Where applications keep their settings, and with them an engine's caches and their crash
// folders: the user's configuration folder, a Flatpak's and a Snap's folders. The last part
// stands for what is searched below.
const QStringList settingsPlaces{QStringLiteral("~/.config/*"),
                                 QStringLiteral("~/.var/app/*/config/*"),
                                 QStringLiteral("~/snap/*/*/*")};
// Where Firefox and Thunderbird keep theirs.
const QStringList mozillaPlaces{QStringLiteral("~/.mozilla/*"), QStringLiteral("~/.thunderbird/*"),
                                QStringLiteral("~/.var/app/*/.mozilla/*"),
                                QStringLiteral("~/.var/app/*/.thunderbird/*")};

} // namespace

FolderScan::FolderScan(const QList<ScanType>& types, FolderTable& folders, Receivers receivers)
    : FolderScan(types, folders, std::move(receivers), WalkPath::budgetWithinLimit())
{}

// The order in which the header declares the members matters: m_roots is handed the names,
// exclusions and receivers, and m_places is handed m_roots, so each must come after what it is
// given. The parameter `receivers` is moved from first, so the later members take m_receivers.
FolderScan::FolderScan(const QList<ScanType>& types, FolderTable& folders, Receivers receivers,
                       std::size_t openBudget)
    : m_receivers(std::move(receivers))
    , m_names(types)
    , m_roots(folders, m_names, m_exclusions, m_receivers, openBudget)
    , m_places(folders, m_exclusions, m_receivers, m_roots)
{
    const HomeFolders homes = homeFolders();
    // A place that cannot be told (no home) has nowhere to look.
    const auto addPlaces = [&](const QStringList& filters, int pattern, ListingRule::Kind kind) {
        // A filter that does not parse is passed over without an error. The others of one call
        // share a pattern, so matches in "~/.cache" and in a Flatpak's cache are reported under
        // the same type.
        for (const QString& filter : filters)
            if (std::optional<LocationType> type =
                    LocationType::parse(filter, homes.home, homes.cacheHome))
                m_places.addPlace(std::move(*type), pattern, kind);
    };
    // The position in `types` is the pattern, also when earlier types add no place: with a name
    // type first and a cache type second, the caches get pattern 1.
    for (int at = 0; at < types.size(); ++at) {
        switch (types[at].kind()) {
        case ScanType::Kind::Names:
            // Nothing to add, as m_names was given the whole list above.
            break;
        case ScanType::Kind::OldTrashItems:
            m_places.setTrashItemsPattern(at);
            break;
        case ScanType::Kind::Place:
            addPlaces({types[at].filter()}, at, ListingRule::Kind::PlacePart);
            break;
        case ScanType::Kind::CacheHomes:
            addPlaces(cacheHomes, at, ListingRule::Kind::CacheHome);
            break;
        case ScanType::Kind::ChromiumCaches:
            addPlaces(settingsPlaces, at, ListingRule::Kind::Chromium);
            break;
        case ScanType::Kind::CrashReports:
            addPlaces(settingsPlaces + mozillaPlaces, at, ListingRule::Kind::CrashSearch);
            break;
        case ScanType::Kind::System:
            m_systemTypes.emplace_back(at, SystemTypes::ofFilter(types[at].filter()));
            break;
        case ScanType::Kind::TaggedCaches:
            // Without a home the type is not set up at all.
            if (!homes.home.isEmpty())
                m_roots.setTaggedCaches(at, homes.home);
            break;
        }
    }
}

FolderScan::FolderScan(const QStringList& filters, FolderTable& folders, Receivers receivers)
    : FolderScan(ScanTypesOf(filters), folders, std::move(receivers))
{}

FolderScan::FolderScan(const QStringList& filters, FolderTable& folders, Receivers receivers,
                       std::size_t openBudget)
    : FolderScan(ScanTypesOf(filters), folders, std::move(receivers), openBudget)
{}

FolderScan::~FolderScan() = default;

void FolderScan::setOffTypes(const QList<ScanType>& off)
{
    m_names.setOffTypes(off);
}

void FolderScan::setKept(const QList<QByteArray>& paths)
{
    m_exclusions.setKept(paths);
}

void FolderScan::setYoungSince(std::optional<qint64> seconds)
{
    m_roots.setYoungSince(seconds);
}

void FolderScan::setRoots(const QStringList& roots)
{
    // The same encoding as in ScanRoot, so that a root given as text to both yields the same
    // bytes.
    QByteArrayList paths;
    for (const QString& root : roots)
        paths += QFile::encodeName(root);
    setRoots(paths);
}

void FolderScan::setRoots(const QByteArrayList& roots)
{
    m_exclusions.setRoots(roots);
}

void FolderScan::ScanLocations(Places which)
{
    // Read once, so that the age limits of all system places count from the same moment.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const auto& [pattern, type] : m_systemTypes) {
        for (const SystemTypes::Place& place : type->places) {
            std::optional<LocationType> location =
                LocationType::inSystem(m_systemRoot, place.folders, place.names, place.leftAlone);
            // A place that gives no location below m_systemRoot is skipped, and the type's other
            // places are still added.
            if (!location)
                continue;
            // A place with olderThanDays 10 gets a limit of now - 864000 seconds; one with 0 gets
            // none of its own. The days are widened before multiplying, so a large count does not
            // overflow 32 bits.
            const std::optional<qint64> youngSince =
                place.olderThanDays > 0 ? std::optional(now - qint64(place.olderThanDays) * 86400)
                                        : std::nullopt;
            m_places.addPlace(std::move(*location), pattern,
                              place.wholeTree ? ListingRule::Kind::PlaceTree
                                              : ListingRule::Kind::PlacePart,
                              youngSince);
        }
    }
    // From here on a new system root has no effect on this scan.
    m_systemTypes.clear(); // their places are added once
    // Covers the places added by the constructor as well as the system places added above.
    m_places.walk(which);
}

void FolderScan::ScanRoot(const QString& root)
{
    ScanRoot(QFile::encodeName(root));
}

void FolderScan::ScanRoot(QByteArray path)
{
    m_roots.walk(std::move(path));
}
