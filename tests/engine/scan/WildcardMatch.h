#pragma once

#include "engine/scan/WildcardSet.h"

#include <QString>

#include <vector>

// Whether one name matches one pattern, as a scan matches it: a set of that one pattern.
inline bool WildcardMatches(const QString& pattern, const QString& name)
{
    WildcardSet set({pattern});
    std::vector<int> hits;
    const QByteArray bytes = name.toUtf8();
    set.match({bytes.constData(), size_t(bytes.size())}, hits);
    return !hits.empty();
}
