#pragma once

#include <QString>

#include <stdexcept>

// An error raised by a platform service. Its message names what failed (the file, the
// value) the way the operating system words it; the handler guard shows it to the user.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}

    QString message() const { return QString::fromStdString(what()); }
};
