#include "engine/scan/PlaceWalk.h"

#include "engine/scan/CacheHomeKeeps.h"
#include "engine/scan/ChromiumCaches.h"
#include "engine/scan/CrashFolders.h"
#include "engine/scan/OldTrashItems.h"
#include "engine/scan/RootWalk.h"
#include "engine/scan/ScanExclusions.h"
#include "engine/scan/ScanReceivers.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/PathSpellings.h"
#include "platform/log/LogCategories.h"
#include "platform/trash/TrashFolderSet.h"

#include <QDateTime>

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString whyNotWalked(int error)
{
    switch (error) {
    case ENOTDIR:
        return QCoreApplication::translate("PlaceWalk",
                                           "it is a symbolic link or not a folder, and links are "
                                           "not followed");
    case EXDEV:
        return QCoreApplication::translate("PlaceWalk", "it lies on another filesystem");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

PlaceWalk::PlaceWalk(FolderTable& folders, ScanExclusions& exclusions,
                     const ScanReceivers& receivers, RootWalk& listing)
    : m_folders(folders)
    , m_exclusions(exclusions)
    , m_receivers(receivers)
    , m_listing(listing)
{}

void PlaceWalk::addPlace(LocationType type, int pattern, ListingRule::Kind kind,
                         std::optional<qint64> youngSince)
{
    m_places.push_back({std::move(type), pattern, kind, youngSince});
}

void PlaceWalk::walk(ScanPlaces which)
{
    // Location types first, the deeper place before the shallower, then the rules, which
    // take what is left.
    std::stable_sort(m_places.begin(), m_places.end(), [](const Place& a, const Place& b) {
        const auto exactness = [](const Place& place) {
            return std::pair(place.kind == ListingRule::Kind::PlacePart,
                             place.type.placeFolders().size() + size_t(place.type.partCount()));
        };
        return exactness(a) > exactness(b);
    });
    // The places mostly lie on one mount: its trash folders are looked for once.
    std::map<quint64, TrashFolderSet> trashOfMount;
    for (const Place& place : m_places) {
        if (!m_receivers.carryOn())
            return;
        walkPlace(place, which, trashOfMount);
    }
    if (m_trashItemsPattern >= 0 && m_receivers.carryOn())
        OldTrashItems::list(m_folders, m_trashItemsPattern,
                            which == ScanPlaces::OnTheRoots ? &m_exclusions.rootMounts() : nullptr,
                            QDateTime::currentSecsSinceEpoch(),
                            {m_receivers.carryOn, m_receivers.enterDirectory,
                             [this](const QByteArray& folder, std::string_view name) {
                                 return m_exclusions.isKept(folder, name);
                             },
                             m_receivers.reportMatch});
}

void PlaceWalk::walkPlace(const Place& place, ScanPlaces which,
                          std::map<quint64, TrashFolderSet>& trashOfMount)
{
    const LocationType& type = place.type;
    OpenFolder folder = OpenFolder::openRoot(type.base());
    if (!folder.isOpen())
        return;
    auto known = trashOfMount.find(folder.mountId());
    if (known == trashOfMount.end())
        known =
            trashOfMount.emplace(folder.mountId(), TrashFolderSet::reachableFrom(folder.mountId()))
                .first;
    const TrashFolderSet& trash = known->second;
    if (ScanExclusions::liesInHomeTrash(PathSpellings::realFolder(type.base())) ||
        trash.holds(folder))
        return;
    // Down to the place one verified step at a time: no link followed, no other mount, no
    // trash, nothing kept or listed already on the way.
    QByteArray path = type.base();
    FolderTable::Index index = FolderTable::None;
    std::vector<std::pair<QByteArray, OpenFolder>> steps;
    const std::size_t placeSteps = type.placeFolders().size();
    for (std::size_t at = 0; at < placeSteps; ++at) {
        const QByteArray& name = type.placeFolders()[at];
        const std::string_view step(name.constData(), size_t(name.size()));
        // The folder listed may be a mount of its own; so may any on the way to a place of
        // the machine's own system.
        const bool mayBeAMount =
            (at + 1 == placeSteps && type.partCount() == 1) || type.stepsOntoOtherMounts();
        OpenFolder child = stepTowards(folder, path, step, {}, mayBeAMount, true);
        if (!child.isOpen() || m_exclusions.isKept(path, step) ||
            m_exclusions.isListed(child.identity()) ||
            ScanExclusions::isTrash(trash, path, step, child.identity()))
            return;
        steps.emplace_back(name, std::move(folder));
        path += name + '/';
        folder = std::move(child);
    }
    // A Deep Clean takes the types that lie on the drives chosen.
    if (which == ScanPlaces::OnTheRoots && !m_exclusions.isRootMount(folder.mountId()))
        return;
    // Added to the table only now, when the place is there.
    QByteArray stepPath = type.base();
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const OpenFolder& from = steps[at].second;
        if (at == 0)
            index = m_folders.addRoot(stepPath, from.identity());
        const OpenFolder& to = at + 1 < steps.size() ? steps[at + 1].second : folder;
        index = addStep(index, from, stepPath, steps[at].first, to);
        stepPath += steps[at].first + '/';
    }
    if (steps.empty())
        index = m_folders.addRoot(path, folder.identity());
    walkParts(place, trash, std::move(folder), index, path, 0);
}

// Matches one part of a location type in `folder` (at `path`) and goes on into the folders
// it matches, as deep as the type has parts; what the last part matches is listed.
bool PlaceWalk::walkParts(const Place& place, const TrashFolderSet& trash, OpenFolder folder,
                          FolderTable::Index index, QByteArray& path, int part)
{
    if (!m_receivers.carryOn())
        return false;
    if (part == place.type.partCount() - 1) {
        ListingRule rule{place.kind, place.pattern, &place.type};
        rule.youngSince = place.youngSince;
        if (place.kind == ListingRule::Kind::Chromium)
            rule.depthLeft = ChromiumCaches::searchDepth;
        if (place.kind == ListingRule::Kind::CrashSearch)
            rule.depthLeft = CrashFolders::searchDepth;
        if (place.kind == ListingRule::Kind::CacheHome)
            for (std::string_view keep : CacheHomeKeeps::paths)
                m_exclusions.addKept(path + QByteArray(keep.data(), qsizetype(keep.size())));
        m_listing.walkInside(path, std::move(folder), index, trash, rule);
        return m_receivers.carryOn();
    }
    m_receivers.enterDirectory(path);
    std::vector<QByteArray> names;
    folder.list([&](const OpenFolder::Entry& entry) {
        if (place.type.partMatches(part, entry.name))
            names.emplace_back(entry.name.data(), qsizetype(entry.name.size()));
    });
    for (const QByteArray& name : names) {
        if (!m_receivers.carryOn())
            return false;
        const std::string_view entry(name.constData(), size_t(name.size()));
        OpenFolder::Status status;
        if (!folder.status(entry, status) || m_exclusions.isKept(path, entry) ||
            m_exclusions.isListed(status.identity) ||
            ScanExclusions::isTrash(trash, path, entry, status.identity))
            continue;
        OpenFolder child =
            stepTowards(folder, path, entry, status.identity,
                        part + 2 == place.type.partCount(), place.type.partIsName(part));
        if (!child.isOpen())
            continue;
        const FolderTable::Index childIndex = addStep(index, folder, path, name, child);
        const qsizetype length = path.size();
        path += name + '/';
        const bool carriedOn =
            walkParts(place, trash, std::move(child), childIndex, path, part + 1);
        path.truncate(length);
        if (!carriedOn)
            return false;
    }
    return true;
}

OpenFolder PlaceWalk::stepTowards(const OpenFolder& folder, const QByteArray& path,
                                  std::string_view name, const EntryIdentity& expected,
                                  bool listedHere, bool plainName) const
{
    OpenFolder child = folder.openSubfolder(name, expected);
    if (!child.isOpen() && child.error() == EXDEV && listedHere)
        child = folder.openSubfolderOnAnyMount(name);
    if (child.isOpen() && expected.isKnown() && child.identity() != expected)
        child = OpenFolder::refused(ENOENT);
    if (!child.isOpen() && plainName && child.error() != ENOENT) {
        const QByteArray place = path + QByteArray(name.data(), qsizetype(name.size()));
        const QString why = whyNotWalked(child.error());
        qCDebug(scanLog).noquote() << "place not walked:" << QString::fromLocal8Bit(place) << why;
        if (m_receivers.skippedPlace)
            m_receivers.skippedPlace(place, why);
    }
    return child;
}

FolderTable::Index PlaceWalk::addStep(FolderTable::Index parent, const OpenFolder& from,
                                      const QByteArray& path, const QByteArray& name,
                                      const OpenFolder& to)
{
    // A delete reaches an entry from its root through steps on one mount: a place on a mount
    // of its own is a root, reached by its path and checked by its identity.
    if (to.mountId() != from.mountId())
        return m_folders.addRoot(QByteArray(path + name + '/'), to.identity());
    return m_folders.addFolder(parent, name, to.identity());
}
