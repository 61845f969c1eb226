#include "engine/MatchAllPattern.h"

#include "engine/ScanTypeList.h"
bool MatchesEveryName(const QString& pattern)
{
    // A final ".*" may also match the end of a name, so it narrows nothing.
    QStringView rest(pattern);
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

bool EnablesMatchAllType(const QString& fileName)
{
    // Read as the scan worker reads it.
    return !ReadEnabledPatterns(fileName).skipped.isEmpty();
}
