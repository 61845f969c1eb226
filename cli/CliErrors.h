#pragma once

#include <QString>

#include <stdexcept>

// A command line that asks for something this program does not offer: the message says
// what, and the program ends with exit code 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}

    QString message() const { return QString::fromStdString(what()); }
};

// Exit codes: everything asked was done; some files could not be removed; wrong usage or a
// data file that cannot be read or written. An interrupted run ends as a shell reports
// Ctrl+C, 128 + SIGINT.
namespace ExitCode {
constexpr int Done = 0;
constexpr int NotAllRemoved = 1;
constexpr int Refused = 2;
constexpr int Interrupted = 130;
} // namespace ExitCode
