#include "settings/CleanSchedule.h"

#include "platform/desktop/Environment.h"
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
    // The XDG rule: a relative value is invalid and ignored.
    QString config = EnvironmentValue(QStringLiteral("XDG_CONFIG_HOME"));
    if (!config.startsWith(u'/'))
        config = EnvironmentValue(QStringLiteral("HOME")) + QStringLiteral("/.config");
    return config + QStringLiteral("/systemd/user/");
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
    const QString calendar = ReadScheduleCalendar();
    return QStringLiteral("Scheduled clean: ") +
           (calendar.isEmpty() ? QStringLiteral("off") : calendar);
}

} // namespace CleanSchedule
