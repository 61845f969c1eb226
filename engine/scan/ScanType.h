#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One junk-file type of the type list "scandisk", as the file holds it: whether it is
// enabled, its include filter, its description and its default flag ("1" for a type that
// comes enabled). What the filter names is told once, when the type is made.
class ScanType final {
public:
    enum class Kind {
        Names,          // a name pattern, matched anywhere under the roots
        Place,          // a location type (LocationType), walked where its place lies
        OldTrashItems,  // the user's own trash items older than 30 days (OldTrashItems)
        CacheHomes,     // every entry directly inside a cache home (RuleFilters)
        TaggedCaches,   // folders that say they are caches with a CACHEDIR.TAG
        ChromiumCaches, // the caches of Chromium-engine applications, by their layout
        CrashReports,   // the reports in programs' own crash folders
        System,         // a type of the system's own junk, for a system clean (SystemTypes)
    };

    ScanType() = default;
    ScanType(bool enabled, QString filter, QString description = {}, QString defaultFlag = {});

    bool isEnabled() const { return m_enabled; }
    const QString& filter() const { return m_filter; }
    const QString& description() const { return m_description; }
    const QString& defaultFlag() const { return m_defaultFlag; }
    Kind kind() const { return m_kind; }
    // Whether what it lists is a cache: found by a cache rule, or by a location type that
    // looks inside a folder named as a cache ("~/.cache/...", ".../cache2/*"). A cache moved
    // to the trash frees nothing, so its entries are deleted for good in either delete mode.
    bool isCache() const;

    friend bool operator==(const ScanType&, const ScanType&) = default;

private:
    bool m_enabled = false;
    QString m_filter;
    QString m_description;
    QString m_defaultFlag;
    Kind m_kind = Kind::Names;
};

// Types of these bare filters, all enabled or all left off.
QList<ScanType> ScanTypesOf(const QStringList& filters, bool enabled = true);
