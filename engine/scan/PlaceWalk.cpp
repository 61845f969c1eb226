#include "engine/scan/PlaceWalk.h"

#include "engine/scan/ChromiumCaches.h"
#include "engine/scan/OldTrashItems.h"
#include "engine/scan/RootWalk.h"
#include "engine/scan/ScanExclusions.h"
#include "engine/scan/ScanReceivers.h"
#include "platform/fs/OpenFolder.h"
#include "platform/fs/PathSpellings.h"
#include "platform/trash/TrashFolderSet.h"

#include <QDateTime>

#include <algorithm>

PlaceWalk::PlaceWalk(FolderTable& folders, ScanExclusions& exclusions,
                     const ScanReceivers& receivers, RootWalk& listing)
    : m_folders(folders)
    , m_exclusions(exclusions)
    , m_receivers(receivers)
    , m_listing(listing)
{}

void PlaceWalk::addPlace(LocationType type, int pattern, ListingRule::Kind kind)
{
    m_places.push_back({std::move(type), pattern, kind});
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
    std::vector<std::pair<QByteArray, EntryIdentity>> steps{{path, folder.identity()}};
    for (const QByteArray& name : type.placeFolders()) {
        const std::string_view step(name.constData(), size_t(name.size()));
        OpenFolder child = folder.openSubfolder(step);
        if (!child.isOpen() || m_exclusions.isKept(path, step) ||
            m_exclusions.isListed(child.identity()) ||
            ScanExclusions::isTrash(trash, path, step, child.identity()))
            return;
        path += name + '/';
        steps.emplace_back(name, child.identity());
        folder = std::move(child);
    }
    // A Deep Clean takes the types that lie on the drives chosen.
    if (which == ScanPlaces::OnTheRoots && !m_exclusions.isRootMount(folder.mountId()))
        return;
    FolderTable::Index index = m_folders.addRoot(steps.front().first, steps.front().second);
    for (std::size_t step = 1; step < steps.size(); ++step)
        index = m_folders.addFolder(index, steps[step].first, steps[step].second);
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
        if (place.kind == ListingRule::Kind::Chromium)
            rule.depthLeft = ChromiumCaches::searchDepth;
        m_listing.walkInside(path, std::move(folder), index, trash, rule);
        return m_receivers.carryOn();
    }
    m_receivers.enterDirectory(path);
    std::vector<QByteArray> names;
    folder.list([&](const OpenFolder::Entry& entry) {
        if (entry.isFolder && place.type.partMatches(part, entry.name))
            names.emplace_back(entry.name.data(), qsizetype(entry.name.size()));
    });
    for (const QByteArray& name : names) {
        if (!m_receivers.carryOn())
            return false;
        const std::string_view entry(name.constData(), size_t(name.size()));
        OpenFolder::Status status;
        if (!folder.status(entry, status) || !status.isFolder || m_exclusions.isKept(path, entry) ||
            m_exclusions.isListed(status.identity) ||
            ScanExclusions::isTrash(trash, path, entry, status.identity))
            continue;
        OpenFolder child = folder.openSubfolder(entry, status.identity);
        if (!child.isOpen())
            continue;
        const qsizetype length = path.size();
        path += name + '/';
        const bool carriedOn =
            walkParts(place, trash, std::move(child),
                      m_folders.addFolder(index, name, status.identity), path, part + 1);
        path.truncate(length);
        if (!carriedOn)
            return false;
    }
    return true;
}
