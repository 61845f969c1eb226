// brushwinder schedule daily|weekly|off: writes or removes the systemd user units of the
// scheduled clean, then has the user's systemd pick them up when it can be reached. Units
// are written only once systemd's own check passes them.
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/MatchOutput.h"
#include "cli/SystemdUnits.h"
#include "platform/error/PlatformError.h"
#include "settings/CleanSchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <unistd.h>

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

// The path of the running executable, as its exact bytes: QCoreApplication decodes it to a
// QString, which loses a name that is not UTF-8.
QByteArray runningExecutable()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == sizeof path)
        throw PlatformError(QStringLiteral("/proc/self/exe: cannot read the program's own path"));
    return QByteArray(path, length);
}

// systemd's own check of the units (`systemd-analyze verify`), where it is installed: the
// units are written to a temporary folder under their names and checked there, so units
// systemd would refuse to load or to run never replace the ones in place. In the system
// manager's mode, which needs no user session; the check of a command line is the same.
void verifyUnits(const QByteArray& serviceText, const QByteArray& timerText)
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty())
        return;
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw PlatformError(
            QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    const QString service = folder.filePath(CleanSchedule::serviceName());
    const QString timer = folder.filePath(CleanSchedule::timerName());
    writeUnit(service, serviceText);
    writeUnit(timer, timerText);
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.setStandardInputFile(QProcess::nullDevice());
    verify.start(analyze, {QStringLiteral("verify"), service, timer});
    const bool finished = verify.waitForFinished(60000);
    if (finished && verify.exitStatus() == QProcess::NormalExit && verify.exitCode() == 0)
        return;
    const QString said = QString::fromLocal8Bit(verify.readAll()).trimmed();
    throw PlatformError(
        QStringLiteral("systemd-analyze verify refuses the units, so none were written%1%2")
            .arg(said.isEmpty() ? QString() : QStringLiteral(":\n"),
                 said.isEmpty() ? verify.errorString() : said));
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
    const QString service = folder + CleanSchedule::serviceName();
    const QString timer = folder + CleanSchedule::timerName();
    const QByteArray executable = runningExecutable();
    if (const QString refusal = SystemdUnits::refusalOf(executable); !refusal.isEmpty())
        throw PlatformError(QStringLiteral("%1: systemd runs no program whose path holds %2; "
                                           "move brushwinder to a folder without it")
                                .arg(QString::fromUtf8(EscapedPath(executable)), refusal));
    const QByteArray serviceText =
        SystemdUnits::serviceText(executable, line.olderThanDays.value_or(DefaultOlderThanDays));
    const QByteArray timerText = SystemdUnits::timerText(line.schedule);
    verifyUnits(serviceText, timerText);
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("%1: cannot create the folder").arg(folder));
    writeUnit(service, serviceText);
    writeUnit(timer, timerText);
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
