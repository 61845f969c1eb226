#pragma once

#include "engine/scan/ScanType.h"
#include "engine/scan/WildcardSet.h"

#include <QList>

#include <string_view>
#include <vector>

// The types a scan matches against file names, beside those the user left off: a name that
// a type left off names more exactly (by more characters other than wildcards) than every
// enabled type matching it is that type's, not junk. Vim's ".notes.txt.un~" is an undo
// history while undo histories are off, not a "*~".
class NamePatterns final {
public:
    // Of the scan's enabled types, those of names are matched.
    explicit NamePatterns(const QList<ScanType>& types);

    // The types the user left off; those of names count.
    void setOffTypes(const QList<ScanType>& off);

    // The index in the scan's types under which the name is listed; -1 when it is not.
    int patternOf(std::string_view name);

private:
    QStringList m_filters;    // of the enabled types of names
    std::vector<int> m_names; // their indices in the scan's types
    // The name patterns and then the ones left off, and how exactly each names a file.
    WildcardSet m_matcher;
    std::vector<int> m_exactness;
    std::vector<int> m_hits;
};
