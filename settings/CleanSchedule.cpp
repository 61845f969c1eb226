#include "settings/CleanSchedule.h"

#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/text/TextLines.h"

#include <QFile>

namespace CleanSchedule {

QString serviceName()
{
    return QStringLiteral("vantrel-brushwinder-clean.service");
}

QString timerName()
{
    return QStringLiteral("vantrel-brushwinder-clean.timer");
}

QString unitFolder()
{
    return XdgFolders::configHome() + QStringLiteral("/systemd/user/");
}

QString ReadScheduleCalendar()
{
    const QString timer = unitFolder() + timerName();
    if (!QFile::exists(timer))
        return {};
    QString calendar;
    try {
        for (const QString& line : TextLines::read(timer)) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(QStringLiteral("OnCalendar="), Qt::CaseSensitive))
                calendar = trimmed.mid(11).trimmed();
        }
    } catch (...) {
        // A timer that cannot be read still exists: systemd may run it all the same.
    }
    return calendar.isEmpty() ? QStringLiteral("on") : calendar;
}

QString ScheduleStateText()
{
    QString calendar;
    try {
        calendar = ReadScheduleCalendar();
    } catch (const PlatformError&) {
        // No configuration folder to look in (no HOME): the label cannot tell, and the start
        // has reported why in its error box.
        return QStringLiteral("Scheduled clean: unknown");
    }
    return QStringLiteral("Scheduled clean: ") +
           (calendar.isEmpty() ? QStringLiteral("off") : calendar);
}

} // namespace CleanSchedule
