/*
 * Decides how a system clean gets root's rights and carries it out when they come through pkexec.
 * A process that is already root does the work itself; a user's clean goes to the helper, provided
 * no other root folder was given. CleansThroughPolkit() makes that choice, CleanThroughPolkit()
 * runs the helper and turns the outcome into an exit code, and RequireRootForSystem() refuses what
 * needs root but has none.
 */
#include "cli/SystemClean.h"

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/HelperArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace {

// pkexec's own exit codes: the user dismissed the question, or the consent could not be
// had (refused, or no authentication agent to ask).
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorized = 127;

// The installed helper, found from the installed command line; the polkit action names the
// same path.
QString helperPath()
{
    // The helper's place is given relative to the program's folder; cleanPath folds "." and ".."
    // as text, without resolving links.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QStringLiteral(BRUSHWINDER_HELPER_FROM_CLI));
}

void tell(const QString& text)
{
    std::fprintf(stderr, "brushwinder: %s\n", text.toLocal8Bit().constData());
}

} // namespace

void RequireRootForSystem(const CommandLine& line)
{
    // The effective user counts, so a run under sudo passes.
    if (::geteuid() == 0)
        return;
    throw UsageError(
        line.command == CommandLine::Command::Scan
            ? QCoreApplication::translate("SystemClean",
                                          "scan --system needs root: run it with sudo")
            : QCoreApplication::translate("SystemClean",
                                          "clean --system --root needs root: run it with sudo"));
}

bool CleansThroughPolkit(const CommandLine& line)
{
    return line.system && line.command == CommandLine::Command::Clean && ::geteuid() != 0 &&
           line.systemRoot.isEmpty();
}

int CleanThroughPolkit(const CommandLine& line)
{
    // Options the user's way does not take are refused before pkexec starts, so nobody is asked
    // for consent to a run that cannot follow them.
    if (line.form != CommandLine::OutputForm::Text || line.olderThanDays || line.notify)
        throw UsageError(QCoreApplication::translate(
            "SystemClean", "as a user, clean --system takes only --yes and --dry-run; run it "
                           "with sudo for the other options"));
    QProcess pkexec;
    // The helper writes straight to this process's output and error streams and reads its input,
    // so its questions can be answered in the same terminal.
    pkexec.setProcessChannelMode(QProcess::ForwardedChannels);
    pkexec.setInputChannelMode(QProcess::ForwardedInputChannel);
    pkexec.start(QStringLiteral("pkexec"), QStringList{helperPath()} + HelperArgumentsFor(line));
    if (!pkexec.waitForStarted(-1)) {
        tell(QCoreApplication::translate("SystemClean",
                                         "pkexec could not be started (%1): a system clean needs "
                                         "it, or root; nothing was removed")
                 .arg(pkexec.errorString()));
        return ExitCode::Refused;
    }
    // There is no time limit, as both the wait for consent and the clean itself may take long.
    pkexec.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a process ended by a signal is
    // dealt with first.
    if (pkexec.exitStatus() != QProcess::NormalExit) {
        tell(QCoreApplication::translate("SystemClean", "the system clean was stopped"));
        return ExitCode::Interrupted;
    }
    switch (pkexec.exitCode()) {
    case pkexecDismissed:
        tell(QCoreApplication::translate("SystemClean",
                                         "the administrator's consent was not given; nothing was "
                                         "removed"));
        return ExitCode::Refused;
    case pkexecNotAuthorized:
        tell(QCoreApplication::translate("SystemClean",
                                         "the system clean was not authorized: the consent was "
                                         "refused, or no polkit authentication agent could ask "
                                         "for it; nothing was removed"));
        return ExitCode::Refused;
    // Other codes are passed on unchanged, so the caller sees the helper's own result.
    default:
        return pkexec.exitCode();
    }
}
