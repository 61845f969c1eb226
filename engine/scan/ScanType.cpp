/*
 * Works out from a filter's text which kind of type it is, and from the kind whether its finds are
 * caches. kindOf runs once, in the constructor, so later questions need only the stored kind,
 * except for a place, whose filter is looked at again.
 */
#include "engine/scan/ScanType.h"

#include "engine/scan/LocationType.h"
#include "engine/scan/OldTrashItems.h"
#include "engine/scan/RuleFilters.h"
#include "engine/scan/SystemTypes.h"

namespace {

ScanType::Kind kindOf(const QString& filter)
{
    // The old trash items' filter is a name in brackets, which no walk matches against names.
    if (OldTrashItems::isFilter(filter))
        return ScanType::Kind::OldTrashItems;
    if (RuleFilters::is(filter, RuleFilters::cacheHomes))
        return ScanType::Kind::CacheHomes;
    if (RuleFilters::is(filter, RuleFilters::taggedCaches))
        return ScanType::Kind::TaggedCaches;
    if (RuleFilters::is(filter, RuleFilters::chromiumCaches))
        return ScanType::Kind::ChromiumCaches;
    if (RuleFilters::is(filter, RuleFilters::crashReports))
        return ScanType::Kind::CrashReports;
    if (SystemTypes::ofFilter(filter))
        return ScanType::Kind::System;
    // Reached only when no special filter matched; whatever names no place is taken as a name
    // pattern.
    return LocationType::namesPlaces(filter) ? ScanType::Kind::Place : ScanType::Kind::Names;
}

} // namespace

ScanType::ScanType(bool enabled, QString filter, QString description, QString defaultFlag)
    : m_enabled(enabled)
    , m_filter(std::move(filter))
    , m_description(std::move(description))
    , m_defaultFlag(std::move(defaultFlag))
    , m_kind(kindOf(m_filter))
{}

bool ScanType::isCache() const
{
    // Without a default case, compilers can warn when a new kind is not handled here.
    switch (m_kind) {
    case Kind::Names:
    case Kind::OldTrashItems:
    case Kind::CrashReports:
    case Kind::System:
        return false;
    case Kind::Place:
        return LocationType::looksInACache(m_filter);
    case Kind::CacheHomes:
    case Kind::TaggedCaches:
    case Kind::ChromiumCaches:
        return true;
    }
    return false;
}

QList<ScanType> ScanTypesOf(const QStringList& filters, bool enabled)
{
    QList<ScanType> types;
    for (const QString& filter : filters)
        types += ScanType(enabled, filter);
    return types;
}
