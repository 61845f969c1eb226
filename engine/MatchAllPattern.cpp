#include "engine/MatchAllPattern.h"

#include "engine/ScanTypeList.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"

#include <QFileInfo>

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
    const QString path = DataFolder::file(fileName);
    if (!QFileInfo::exists(path))
        return false;
    // Read as the scan worker reads it.
    for (const QString& line : TextLines::read(path)) {
        QString fields[4];
        SplitRecord(line, u'&', fields, 4);
        if (FlagFromText(fields[0]) && MatchesEveryName(fields[1]))
            return true;
    }
    return false;
}
