// brushwinder-system-helper: the system clean run as root through pkexec, for a user who
// gave the administrator's consent (the polkit action io.github.vantrel.Brushwinder.clean-
// system). It takes a mode and system type names only (HelperCommandLine): what it lists and
// removes lies in the system's own places, never in a path its caller chose.
#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/HelperArguments.h"
#include "cli/Interrupt.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenFileLimit.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Root's own data folder: the helper's folder in libexec is no place for a history.
void useRootsDataFolder()
{
    const QString folder = XdgFolders::configHome() + QStringLiteral("/vantrel-brushwinder");
    ::mkdir(QFile::encodeName(XdgFolders::configHome()).constData(), 0700);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    DataFolder::setOverride(folder);
}

} // namespace

int main(int argc, char* argv[])
{
    RaiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    Interrupt::install();
    try {
        const CommandLine line = HelperCommandLine(QByteArrayList(argv + 1, argv + argc));
        useRootsDataFolder();
        return line.command == CommandLine::Command::Scan ? RunScan(line) : RunClean(line);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "brushwinder-system-helper: %s\n",
                     error.message().toLocal8Bit().constData());
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "brushwinder-system-helper: %s\n",
                     error.message().toLocal8Bit().constData());
    }
    return ExitCode::Refused;
}
