// brushwinder: the command line of Vantrel Brushwinder. It uses the core library only, so
// it runs where no display is (over SSH, from a systemd timer).
#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "cli/Interrupt.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenFileLimit.h"
#include "platform/i18n/Translations.h"
#include "Product.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

namespace {

int run(const CommandLine& line)
{
    switch (line.command) {
    case CommandLine::Command::Help:
        std::fputs(HelpText().toLocal8Bit().constData(), stdout);
        return ExitCode::Done;
    case CommandLine::Command::Version:
        std::printf("brushwinder %s\n", Product::Version);
        return ExitCode::Done;
    case CommandLine::Command::Scan:
        return RunScan(line);
    case CommandLine::Command::Clean:
        return RunClean(line);
    case CommandLine::Command::Schedule:
        return RunSchedule(line);
    case CommandLine::Command::Keep:
        return RunKeep(line);
    case CommandLine::Command::Restore:
        return RunRestore(line);
    }
    return ExitCode::Refused;
}

void printError(const QString& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "brushwinder: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    RaiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    installTranslations(application);
    Interrupt::install();
    // The match lines go out in large blocks to a pipe or a file, line by line to a terminal.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, ::isatty(STDOUT_FILENO) == 1 ? _IOLBF : _IOFBF,
                 sizeof outputBuffer);
    try {
        // From argv itself: QCoreApplication::arguments() decodes them, losing bytes that
        // are not text in the locale's encoding.
        return run(CommandLine::parse(QByteArrayList(argv + 1, argv + argc)));
    } catch (const UsageError& error) {
        printError(error.message());
        std::fputs("Try 'brushwinder --help'.\n", stderr);
    } catch (const PlatformError& error) {
        printError(error.message());
    }
    return ExitCode::Refused;
}
