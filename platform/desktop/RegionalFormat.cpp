#include "platform/desktop/RegionalFormat.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

// The time zone field "t" with what only belongs to it: brackets around it and a comma or
// blanks before it.
QString withoutTimeZone(const QString& literalFree)
{
    static const QRegularExpression zone(QStringLiteral("\\s*,?\\s*[(\\[]?t[)\\]]?"));
    return QString(literalFree).remove(zone);
}

} // namespace

namespace RegionalFormat {

QString shortDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString longTime(const QTime& time)
{
    const QLocale locale = QLocale::system();
    return locale.toString(time, longTimeFormat(locale));
}

QChar timeSeparator()
{
    const QString format = longTimeFormat(QLocale::system());
    qsizetype after = format.indexOf(u'h', 0, Qt::CaseInsensitive);
    if (after < 0)
        return u':';
    while (after < format.size() && format[after].toLower() == u'h')
        ++after;
    const QChar separator = after < format.size() ? format[after] : QChar();
    return separator.isPunct() && separator != u'\'' ? separator : QChar(u':');
}

QString longTimeFormat(const QLocale& locale)
{
    // Quoted text is literal and may hold a "t" of its own: only the parts outside quotes
    // are searched for the field.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype at = 0; at <= format.size(); ++at) {
        if (at < format.size() && format[at] != u'\'')
            continue;
        const QString part = format.sliced(start, at - start);
        result += quoted ? part : withoutTimeZone(part);
        if (at < format.size())
            result += u'\'';
        quoted = !quoted;
        start = at + 1;
    }
    return result.trimmed();
}

} // namespace RegionalFormat
