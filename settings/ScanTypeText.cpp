/*
 * Screens texts for the junk-file type list. filterRefusal tests for the separator first, then for
 * places, then for match-all patterns, and the first failure supplies the message.
 */
#include "settings/ScanTypeText.h"

#include "engine/scan/LocationType.h"
#include "engine/scan/MatchAllPattern.h"

namespace ScanTypeText {

bool isStorable(const QString& text)
{
    return !text.contains(u'&');
}

QString refusal()
{
    return QStringLiteral("A filter or its description cannot contain \"&\": it separates the "
                          "fields of the junk-file type list");
}

QString filterRefusal(const QString& filter)
{
    if (!isStorable(filter))
        return refusal();
    if (LocationType::namesPlaces(filter)) {
        // A place that draws no objection still goes on to the match-all test below.
        if (const QString why = LocationType::whyNotAPlace(filter); !why.isEmpty())
            return why.left(1).toUpper() + why.mid(1);
    }
    if (MatchesEveryName(filter))
        return QStringLiteral("The filter \"") + filter +
               QStringLiteral("\" matches every file name: a scan would list every file as junk. "
                              "Enter a filter that names junk files only (e.g. *.bck)");
    return QString();
}

} // namespace ScanTypeText
