#include "platform/desktop/RegionalFormat.h"
#include "tests/support/TestEnvironment.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Qt's long time formats carry the time zone ("HH:mm:ss t", "H:mm:ss (t)", "t h:mm:ss AP");
// the format the user sees must keep hours, minutes and seconds and lose the zone with
// the brackets and commas around it, in every locale Qt knows.
TEST(RegionalFormatTest, LongTimeFormatsLoseOnlyTheTimeZone)
{
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString format = RegionalFormat::longTimeFormat(locale);
        const QString fields = QString(format).remove(quoted);
        SCOPED_TRACE(locale.name().toStdString() + ": " + format.toStdString());
        EXPECT_FALSE(fields.contains(u't'));
        EXPECT_TRUE(fields.contains(u'h', Qt::CaseInsensitive) && fields.contains(u'm') &&
                    fields.contains(u's'));
        EXPECT_EQ(format, format.trimmed());
        EXPECT_FALSE(fields.contains(u"()") || fields.contains(u"[]") || format.endsWith(u','));
    }
}

} // namespace
