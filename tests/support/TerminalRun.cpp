/*
 * Runs a program on a new pseudo-terminal, gathers what it shows and then its exit status. The
 * parent keeps the controlling side, while the child's standard streams become copies of the
 * other.
 */
#include "tests/support/TerminalRun.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TerminalRun runOnTerminal(const QString& program, const QStringList& arguments, int input,
                          const QByteArray& typed)
{
    TerminalRun run;
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        return run;
    }
    const int side = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (!typed.isEmpty()) {
        EXPECT_EQ(::write(terminal, typed.constData(), size_t(typed.size())), typed.size());
    }

    // Prepared before the fork, leaving only system calls to the child. The argument pointers lead
    // into these byte arrays, so the list must not change once they are taken.
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input < 0 ? side : input, STDIN_FILENO);
        ::dup2(side, STDOUT_FILENO);
        ::dup2(side, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(side);
    // Read until the last holder of the terminal's other side has closed it (EIO).
    char buffer[4096];
    // Reading comes before waiting: a child that filled the terminal's buffer would block, and a
    // parent already waiting for it would never return.
    for (;;) {
        const ssize_t count = ::read(terminal, buffer, sizeof buffer);
        if (count > 0)
            run.terminal.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    // The exit code stays -1 when the fork failed or a signal ended the child; a program that
    // could not be executed gives 127.
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    ::close(terminal);
    return run;
}
