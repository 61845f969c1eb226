#pragma once

#include "engine/scan/WildcardSet.h"

#include <QStringList>

#include <string_view>
#include <vector>

// The types a scan matches against file names, beside those the user left off: a name that
// a type left off names more exactly (by more characters other than wildcards) than every
// enabled type matching it is that type's, not junk. Vim's ".notes.txt.un~" is an undo
// history while undo histories are off, not a "*~".
class NamePatterns final {
public:
    // `patterns` are all the scan's patterns, `names` the indices of those matched against
    // names, in order.
    NamePatterns(const QStringList& patterns, std::vector<int> names);

    // The name patterns the user left off.
    void setOffPatterns(const QStringList& off);

    // The index in the scan's patterns under which the name is listed; -1 when it is not.
    int patternOf(std::string_view name);

private:
    QStringList m_patterns;
    std::vector<int> m_names;
    // The name patterns and then the ones left off, and how exactly each names a file.
    WildcardSet m_matcher;
    std::vector<int> m_exactness;
    std::vector<int> m_hits;
};
