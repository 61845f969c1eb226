// brushwinder schedule daily|weekly|off: writes or removes the systemd user units of the
// scheduled clean, then has the user's systemd pick them up when it can be reached.
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/SystemdUnits.h"
#include "platform/PlatformError.h"
#include "settings/CleanSchedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr int DefaultOlderThanDays = 7;

void writeUnit(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw PlatformError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

void removeUnit(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw PlatformError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// Runs `systemctl --user ARGUMENTS`; true when it ran and succeeded.
bool systemctl(const QStringList& arguments, QString* errors = nullptr)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, QStringList{QStringLiteral("--user")} + arguments);
    const bool ran = process.waitForFinished(60000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ran && errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return ran;
}

// Whether a user manager answers (over SSH without a login session there is none).
bool reachesUserManager()
{
    return systemctl({QStringLiteral("show-environment")});
}

void printCommands(const char* why, const QStringList& commands)
{
    std::fprintf(stderr, "%s; to finish, run:\n", why);
    for (const QString& command : commands)
        std::fprintf(stderr, "  systemctl --user %s\n", command.toLocal8Bit().constData());
}

int scheduleOn(const CommandLine& line)
{
    const QString folder = CleanSchedule::unitFolder();
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("%1: cannot create the folder").arg(folder));
    const QString service = folder + CleanSchedule::serviceName();
    const QString timer = folder + CleanSchedule::timerName();
    const QByteArray executable = QFile::encodeName(QCoreApplication::applicationFilePath());
    writeUnit(service, SystemdUnits::serviceText(
                           executable, line.olderThanDays.value_or(DefaultOlderThanDays)));
    writeUnit(timer, SystemdUnits::timerText(line.schedule));
    std::fprintf(stdout, "Wrote %s\nWrote %s\n", service.toLocal8Bit().constData(),
                 timer.toLocal8Bit().constData());

    const QStringList commands{QStringLiteral("daemon-reload"),
                               QStringLiteral("enable --now ") + CleanSchedule::timerName()};
    if (!reachesUserManager()) {
        printCommands("The systemd user manager cannot be reached from here", commands);
        return ExitCode::Done;
    }
    QString errors;
    if (!systemctl({QStringLiteral("daemon-reload")}, &errors) ||
        !systemctl({QStringLiteral("enable"), QStringLiteral("--now"), CleanSchedule::timerName()},
                   &errors)) {
        std::fprintf(stderr, "brushwinder: systemctl: %s\n", errors.toLocal8Bit().constData());
        printCommands("The timer could not be enabled", commands);
        return ExitCode::NotAllRemoved;
    }
    std::fprintf(stdout, "The clean now runs %s.\n", line.schedule.toLocal8Bit().constData());
    return ExitCode::Done;
}

int scheduleOff()
{
    const QString folder = CleanSchedule::unitFolder();
    const QString service = folder + CleanSchedule::serviceName();
    const QString timer = folder + CleanSchedule::timerName();
    // What "systemctl enable" made; removed by hand when systemd cannot do it.
    const QString enabled =
        folder + QStringLiteral("timers.target.wants/") + CleanSchedule::timerName();
    if (!QFile::exists(service) && !QFile::exists(timer) && !QFileInfo(enabled).isSymLink()) {
        std::fputs("No scheduled clean to remove.\n", stdout);
        return ExitCode::Done;
    }
    const bool reachable = reachesUserManager();
    QString errors;
    if (reachable &&
        !systemctl({QStringLiteral("disable"), QStringLiteral("--now"), CleanSchedule::timerName()},
                   &errors))
        std::fprintf(stderr, "brushwinder: systemctl: %s\n", errors.toLocal8Bit().constData());
    if (QFileInfo(enabled).isSymLink())
        removeUnit(enabled);
    removeUnit(timer);
    removeUnit(service);
    std::fprintf(stdout, "Removed %s\nRemoved %s\n", timer.toLocal8Bit().constData(),
                 service.toLocal8Bit().constData());
    if (!reachable) {
        printCommands("The systemd user manager cannot be reached from here",
                      {QStringLiteral("stop ") + CleanSchedule::timerName(),
                       QStringLiteral("daemon-reload")});
        return ExitCode::Done;
    }
    systemctl({QStringLiteral("daemon-reload")});
    std::fputs("The scheduled clean is off.\n", stdout);
    return ExitCode::Done;
}

} // namespace

int RunSchedule(const CommandLine& line)
{
    return line.schedule == u"off" ? scheduleOff() : scheduleOn(line);
}
