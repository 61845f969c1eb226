#include "engine/scan/NamePatterns.h"

#include "engine/scan/LocationType.h"
#include "engine/scan/OldTrashItems.h"

#include <algorithm>

namespace {

// How exactly a name pattern names what it matches: by its characters other than wildcards.
int exactnessOf(const QString& pattern)
{
    return int(pattern.size() - pattern.count(u'*') - pattern.count(u'?'));
}

} // namespace

NamePatterns::NamePatterns(const QStringList& patterns, std::vector<int> names)
    : m_patterns(patterns)
    , m_names(std::move(names))
    , m_matcher({})
{
    setOffPatterns({});
}

void NamePatterns::setOffPatterns(const QStringList& off)
{
    QStringList names;
    m_exactness.clear();
    for (const int at : m_names) {
        names += m_patterns[at];
        m_exactness.push_back(exactnessOf(m_patterns[at]));
    }
    for (const QString& pattern : off) {
        if (LocationType::namesPlaces(pattern) || OldTrashItems::isFilter(pattern))
            continue;
        names += pattern;
        m_exactness.push_back(exactnessOf(pattern));
    }
    m_matcher = WildcardSet(names);
}

int NamePatterns::patternOf(std::string_view name)
{
    m_matcher.match(name, m_hits);
    int matched = -1;
    int onExactness = -1;
    int offExactness = -1;
    const int onCount = int(m_names.size());
    for (const int hit : m_hits) {
        if (hit < onCount) {
            matched = hit; // the last one, which the walk reports a name under
            onExactness = std::max(onExactness, m_exactness[size_t(hit)]);
        } else {
            offExactness = std::max(offExactness, m_exactness[size_t(hit)]);
        }
    }
    if (matched < 0 || offExactness > onExactness)
        return -1;
    return m_names[size_t(matched)];
}
