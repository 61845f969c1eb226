#include "cli/StatusLine.h"

#include <cstdio>
#include <unistd.h>

namespace {

constexpr auto refreshInterval = std::chrono::milliseconds(100);

} // namespace

StatusLine::StatusLine()
    : m_enabled(::isatty(STDERR_FILENO) == 1)
{}

StatusLine::~StatusLine()
{
    clear();
}

bool StatusLine::due()
{
    if (!m_enabled)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (m_visible && now - m_last < refreshInterval)
        return false;
    m_last = now;
    return true;
}

void StatusLine::walking(qint64 folders, qint64 matches, qint64 bytes)
{
    if (due())
        show(QByteArray("Scanning: ")
                 .append(QByteArray::number(folders))
                 .append(" folders, ")
                 .append(QByteArray::number(matches))
                 .append(" junk files, ")
                 .append(SizeForPeople(bytes)));
}

void StatusLine::deleting(qint64 done, qint64 total, qint64 bytes)
{
    if (due())
        show(QByteArray("Deleting: ")
                 .append(QByteArray::number(done))
                 .append(" of ")
                 .append(QByteArray::number(total))
                 .append(" files, ")
                 .append(SizeForPeople(bytes)));
}

void StatusLine::show(const QByteArray& text)
{
    // Standard output may share the terminal: what it holds goes first.
    std::fflush(stdout);
    std::fprintf(stderr, "\r\033[K%s", text.constData());
    std::fflush(stderr);
    m_visible = true;
}

void StatusLine::clear()
{
    if (!m_visible)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_visible = false;
}

QByteArray SizeForPeople(qint64 bytes)
{
    if (bytes < 1024)
        return QByteArray::number(bytes).append(" B");
    const char* units[] = {"KiB", "MiB", "GiB", "TiB", "PiB"};
    double value = double(bytes) / 1024.0;
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return QByteArray::number(value, 'f', 1).append(' ').append(units[unit]);
}
