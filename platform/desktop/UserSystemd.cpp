/*
 * Runs systemctl and systemd-analyze as child processes and turns the way they end into values or
 * exceptions. The two queries, reachable() and nextElapse(), go through systemctl(), which reports
 * failure inside its Answer, so they can fall back to false or to no time. The unit file functions
 * and verify() throw PlatformError instead, and verify() uses writeUnitFile() for its temporary
 * copies. Nothing is kept between calls, and a call that starts a child blocks its thread until
 * the child ends or its time is up.
 */
#include "platform/desktop/UserSystemd.h"

#include "platform/error/PlatformError.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace UserSystemd {

namespace {

// A query answers at once or not at all: the options show "unknown" rather than wait.
constexpr int QueryTimeoutMs = 5000;
constexpr int VerifyTimeoutMs = 60000;

} // namespace

Answer systemctl(const QStringList& arguments, int timeoutMs)
{
    Answer answer;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty()) {
        answer.errors = QStringLiteral("systemctl is not installed");
        return answer;
    }
    QProcess process;
    // With the null device as input, a child that tries to read gets end of file at once instead
    // of waiting on the caller's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, QStringList{QStringLiteral("--user")} + arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // The second wait collects the killed child before the QProcess is destroyed. It has Qt's
        // default limit of 30 seconds, which comes on top of timeoutMs.
        process.kill();
        process.waitForFinished();
        answer.errors = QStringLiteral("systemctl did not answer within %1 seconds")
                            .arg(timeoutMs / 1000);
        return answer;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first. The
    // output is filled in on failure too, so callers must check succeeded before they rely on it.
    answer.succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    answer.output = process.readAllStandardOutput();
    if (!answer.succeeded) {
        answer.errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (answer.errors.isEmpty())
            answer.errors = QStringLiteral("systemctl ended with exit code %1")
                                .arg(process.exitCode());
    }
    return answer;
}

bool reachable()
{
    return systemctl({QStringLiteral("show-environment")}, QueryTimeoutMs).succeeded;
}

std::optional<QDateTime> nextElapse(const QString& timer)
{
    // "@SECONDS" in the Unix time style; nothing, "n/a" or "@0" while the timer waits for
    // no time.
    const Answer answer =
        systemctl({QStringLiteral("show"), QStringLiteral("--timestamp=unix"),
                   QStringLiteral("--property=NextElapseUSecRealtime"), QStringLiteral("--value"),
                   timer},
                  QueryTimeoutMs);
    const QByteArray value = answer.output.trimmed();
    if (!answer.succeeded || !value.startsWith('@'))
        return std::nullopt;
    bool ok = false;
    // For "@1700000000" the digits after the "@" give 1700000000 seconds; trailing text that is no
    // number clears ok and yields no time.
    const qint64 seconds = value.mid(1).toLongLong(&ok);
    if (!ok || seconds <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds);
}

void writeUnitFile(const QString& path, const QByteArray& text)
{
    // QSaveFile collects the text in a temporary file and puts it in place only at commit(), so a
    // failed open or a short write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw PlatformError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

void removeUnitFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw PlatformError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// In the system manager's mode, which needs no user session; the check of a command line is
// the same.
void verify(const QList<UnitFile>& units)
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty())
        return;
    // Deleted with the copies in it when the function ends, also by an exception, so it must
    // outlive the child that reads them.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw PlatformError(
            QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    QStringList arguments{QStringLiteral("verify")};
    for (const UnitFile& unit : units) {
        arguments += folder.filePath(unit.name);
        writeUnitFile(arguments.last(), unit.text);
    }
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.setStandardInputFile(QProcess::nullDevice());
    verify.start(analyze, arguments);
    const bool finished = verify.waitForFinished(VerifyTimeoutMs);
    if (finished && verify.exitStatus() == QProcess::NormalExit && verify.exitCode() == 0)
        return;
    if (!finished) {
        verify.kill();
        verify.waitForFinished();
    }
    // After a timeout this still holds whatever was printed before the kill.
    const QString said = QString::fromLocal8Bit(verify.readAll()).trimmed();
    throw PlatformError(
        QStringLiteral("systemd-analyze verify refuses the units, so none were written%1%2")
            .arg(said.isEmpty() ? QString() : QStringLiteral(":\n"),
                 said.isEmpty() ? verify.errorString() : said));
}

} // namespace UserSystemd
