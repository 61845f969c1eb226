/*
 * Picks the enabled type that a file name is listed under, or none when a type left off names it
 * more exactly. One matcher holds the enabled filters first and the others after them, so a hit's
 * index tells its side and finds its exactness.
 */
#include "engine/scan/NamePatterns.h"

#include <algorithm>

namespace {

// How exactly a name pattern names what it matches: by its characters other than wildcards.
int exactnessOf(const QString& pattern)
{
    return int(pattern.size() - pattern.count(u'*') - pattern.count(u'?'));
}

} // namespace

NamePatterns::NamePatterns(const QList<ScanType>& types)
    : m_matcher({})
{
    for (int at = 0; at < types.size(); ++at) {
        if (types[at].kind() == ScanType::Kind::Names) {
            m_filters += types[at].filter();
            m_names.push_back(at);
        }
    }
    setOffTypes({});
}

void NamePatterns::setOffTypes(const QList<ScanType>& off)
{
    // Starts again from the enabled filters, so a second call replaces the types left off before.
    // Names and exactness must grow in step.
    QStringList names = m_filters;
    m_exactness.clear();
    for (const QString& filter : std::as_const(m_filters))
        m_exactness.push_back(exactnessOf(filter));
    for (const ScanType& type : off) {
        if (type.kind() != ScanType::Kind::Names)
            continue;
        names += type.filter();
        m_exactness.push_back(exactnessOf(type.filter()));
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
    // With "*~" enabled (1) and "*.un~" off (4), "a.un~" gives -1. On a tie the enabled type keeps
    // the name.
    if (matched < 0 || offExactness > onExactness)
        return -1;
    return m_names[size_t(matched)];
}
