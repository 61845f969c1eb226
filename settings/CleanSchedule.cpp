#include "settings/CleanSchedule.h"

#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/text/TextLines.h"

#include <QFile>
#include <QRegularExpression>

namespace CleanSchedule {

namespace {

// The value of the unit file's last line that sets `key`; empty when none does or the file
// cannot be read.
QString unitValue(const QString& path, const QString& key)
{
    QString value;
    try {
        for (const QString& line : TextLines::read(path)) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(key + u'=', Qt::CaseSensitive))
                value = trimmed.mid(key.size() + 1).trimmed();
        }
    } catch (const PlatformError&) {
        // A unit that cannot be read still exists: systemd may run it all the same.
    }
    return value;
}

} // namespace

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

Setting read()
{
    Setting setting;
    const QString timer = unitFolder() + timerName();
    if (!QFile::exists(timer))
        return setting;
    setting.calendar = unitValue(timer, QStringLiteral("OnCalendar"));
    if (setting.calendar.isEmpty())
        setting.calendar = QStringLiteral("on");
    // The arguments follow the quoted program, whose path holds no quote (SystemdUnits).
    const QString start = unitValue(unitFolder() + serviceName(), QStringLiteral("ExecStart"));
    static const QRegularExpression age(QStringLiteral(" --older-than (\\d+)(?: |$)"));
    const QRegularExpressionMatch match = age.match(start.mid(start.lastIndexOf(u'"') + 1));
    bool ok = false;
    const int days = match.captured(1).toInt(&ok);
    if (ok)
        setting.olderThanDays = days;
    return setting;
}

} // namespace CleanSchedule
