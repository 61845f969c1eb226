#include "engine/scan/MatchAllPattern.h"

#include <QStringList>

#include <algorithm>

namespace {

bool isMatchAll(QStringView rest)
{
    // A final ".*" may also match the end of a name, so it narrows nothing.
    if (rest.endsWith(u".*"))
        rest.chop(2);
    if (!rest.contains(u'*'))
        return false;
    for (const QChar c : rest) {
        if (c != u'*' && c != u'?')
            return false;
    }
    return true;
}

} // namespace

bool MatchesEveryName(const QString& pattern)
{
    // A location type ("~/*", "/*/*") takes everything of a whole home or system when no
    // part of it narrows anything; one with a folder of its own ("~/.cache/*") does not.
    if (pattern.startsWith(u'/') || pattern.startsWith(QStringLiteral("~/"))) {
        const QStringList parts = pattern.mid(pattern.indexOf(u'/') + 1).split(u'/');
        return std::all_of(parts.begin(), parts.end(),
                           [](const QString& part) { return isMatchAll(part); });
    }
    return isMatchAll(pattern);
}
