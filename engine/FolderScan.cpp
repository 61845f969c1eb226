#include "engine/FolderScan.h"

#include "engine/FileDate.h"
#include "platform/OpenFolder.h"

#include <QFile>

#include <algorithm>
#include <optional>

FolderScan::FolderScan(const QStringList& patterns, Receivers receivers)
    : m_patterns(patterns)
    , m_matcher(patterns)
    , m_receivers(std::move(receivers))
{}

FolderScan::~FolderScan() = default;

void FolderScan::ScanRoot(const QString& root)
{
    m_path = QFile::encodeName(root);
    if (!m_path.endsWith('/'))
        m_path += '/';
    // A root that cannot be opened is still announced; it just has no entries.
    ScanDirectory(OpenFolder::openRoot(m_path), 0);
}

void FolderScan::ScanDirectory(const OpenFolder& folder, size_t depth)
{
    if (!m_receivers.carryOn())
        return;
    const QString directory = QFile::decodeName(m_path);
    m_receivers.enterDirectory(directory);

    if (depth == m_listings.size())
        m_listings.emplace_back();
    Listing& listing = m_listings[depth];
    readListing(folder, listing);
    reportMatches(folder, directory, listing);
    if (!m_receivers.carryOn())
        return;

    const qsizetype pathLength = m_path.size();
    for (const Entry& subfolder : listing.subfolders) {
        const std::string_view name(listing.names.data() + subfolder.nameStart,
                                    size_t(subfolder.nameLength));
        // A link, a folder of another filesystem or one that cannot be opened is passed by.
        const OpenFolder child = folder.openSubfolder(name);
        if (child.isOpen()) {
            m_path.append(name.data(), qsizetype(name.size())).append('/');
            ScanDirectory(child, depth + 1);
            m_path.truncate(pathLength);
        }
        if (!m_receivers.carryOn())
            return;
    }
}

void FolderScan::readListing(const OpenFolder& folder, Listing& listing)
{
    listing.names.clear();
    listing.matched.clear();
    listing.matches.clear();
    listing.subfolders.clear();
    folder.list([&](const OpenFolder::Entry& entry) {
        m_matcher.match(entry.name, m_hits);
        if (m_hits.empty() && !entry.isFolder)
            return;
        const Entry kept{qsizetype(listing.names.size()), int(entry.name.size()), entry.isFolder};
        listing.names.append(entry.name);
        if (!m_hits.empty()) {
            const int index = int(listing.matched.size());
            listing.matched.push_back(kept);
            for (const int pattern : m_hits)
                listing.matches.push_back({pattern, index});
        }
        if (entry.isFolder)
            listing.subfolders.push_back(kept);
    });
    // The classic walk searches the folder once per pattern, from the last pattern to the
    // first, each search yielding its matches in listing order.
    std::stable_sort(listing.matches.begin(), listing.matches.end(),
                     [](const Match& a, const Match& b) { return a.pattern > b.pattern; });
}

void FolderScan::reportMatches(const OpenFolder& folder, const QString& directory,
                               const Listing& listing)
{
    struct Details {
        qint64 size = 0;
        QString date;
    };
    // An entry matching several patterns is looked up once.
    std::vector<std::optional<Details>> details(listing.matched.size());
    const auto detailsOf = [&](int index) -> const Details& {
        std::optional<Details>& known = details[size_t(index)];
        if (!known) {
            const Entry& entry = listing.matched[size_t(index)];
            OpenFolder::Status status;
            if (!entry.isFolder &&
                folder.status({listing.names.data() + entry.nameStart, size_t(entry.nameLength)},
                              status) &&
                !status.isFolder)
                known = Details{status.size, DateModifiedText(GetFileDate(status.modifiedSeconds))};
            else
                known = Details{0, noDateText()};
        }
        return *known;
    };

    int pattern = -1;
    for (const Match& match : listing.matches) {
        if (match.pattern != pattern) {
            if (!m_receivers.carryOn())
                return;
            pattern = match.pattern;
        }
        const Entry& entry = listing.matched[size_t(match.entry)];
        const QByteArray name(listing.names.data() + entry.nameStart, entry.nameLength);
        const Details& found = detailsOf(match.entry);
        ScanReport report;
        report.CurrentDirectory = directory;
        report.Directory = directory;
        report.FileName = QFile::decodeName(name);
        report.ScanType = m_patterns[match.pattern];
        report.DateModified = found.date;
        report.Size = found.size;
        report.ExactPath = m_path + name;
        m_receivers.reportMatch(std::move(report));
        if (!m_receivers.carryOn())
            return;
    }
}

const QString& FolderScan::noDateText()
{
    if (m_noDate.isNull())
        m_noDate = DateModifiedText(QDateTime());
    return m_noDate;
}
