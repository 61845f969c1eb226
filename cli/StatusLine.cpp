/*
 * Shows progress as a single line on standard error that is overwritten in place. walking() and
 * deleting() ask due() before they build any text, so frequent calls stay cheap. Whoever prints to
 * the same terminal calls clear() first.
 */
#include "cli/StatusLine.h"

#include "engine/results/EntryTexts.h"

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
    // The interval holds only while a line is showing; after clear() the next figures appear at
    // once.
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
    // The carriage return goes back to the line's start and the escape sequence erases it, so a
    // shorter text leaves no remains of a longer one.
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
    return EntryTexts::sizeText(bytes).toLocal8Bit();
}
