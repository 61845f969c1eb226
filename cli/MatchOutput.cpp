/*
 * Formats each found file as one record and writes it to standard output. write() builds the whole
 * record in m_line, through writeText() or writeJson(), and sends it in a single fwrite. A failed
 * write is not reported there: the stream remembers it, and finish(), called after the last
 * record, turns it into an exception. The JSON helpers are free functions that append to a buffer,
 * so other JSON lines can be built from them too.
 */
#include "cli/MatchOutput.h"

#include "cli/StatusLine.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/CostlyCaches.h"
#include "platform/error/PlatformError.h"

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

const char hexDigits[] = "0123456789abcdef";

// Local time as "yyyy-mm-dd hh:mm:ss", or with `iso` as "yyyy-mm-ddThh:mm:ss+hh:mm".
// A folder is listed with all it holds, and says so.
const char* kindWord(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return "folder";
    case EntryKind::Gone:
        return "gone";
    case EntryKind::File:
        break;
    }
    return "file";
}

// Gives an empty text when the seconds cannot be expressed as a local time.
QByteArray localTimeText(qint64 seconds, bool iso)
{
    const std::time_t time = std::time_t(seconds);
    std::tm local{};
    if (!::localtime_r(&time, &local))
        return {};
    char text[40];
    const size_t length =
        std::strftime(text, sizeof text, iso ? "%Y-%m-%dT%H:%M:%S%z" : "%Y-%m-%d %H:%M:%S", &local);
    QByteArray result(text, qsizetype(length));
    // strftime writes the offset as "+0200"; the colon goes in before its last two digits, making
    // "+02:00". The size check keeps the insert position valid when the text came out empty.
    if (iso && result.size() >= 5)
        result.insert(result.size() - 2, ':');
    return result;
}

} // namespace

void AppendJsonString(QByteArray& out, QByteArrayView utf8)
{
    out.append('"');
    for (const char c : utf8) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below; as unsigned they are copied through, which keeps UTF-8 sequences
        // whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out.append('\\').append(c);
        else if (byte < 0x20)
            out.append("\\u00").append(hexDigits[byte >> 4]).append(hexDigits[byte & 15]);
        else
            out.append(c);
    }
    out.append('"');
}

void AppendJsonPath(QByteArray& out, const QByteArray& path)
{
    if (IsUtf8(path)) {
        out.append("\"path\":");
        AppendJsonString(out, path);
    } else {
        // Base64 text holds no quote, backslash or control character, so it needs no escaping.
        out.append("\"path_base64\":\"").append(path.toBase64()).append('"');
    }
}

MatchOutput::MatchOutput(CommandLine::OutputForm form, StatusLine& status)
    : m_form(form)
    , m_status(status)
    , m_toTerminal(::isatty(STDOUT_FILENO) == 1)
{}

void MatchOutput::write(const FoundEntry& entry, const QByteArray& path, const QString& pattern)
{
    // The progress line steps aside for a line of output on the same terminal.
    if (m_toTerminal)
        m_status.clear();
    // One buffer serves all records, so it has to be emptied before each.
    m_line.clear();
    switch (m_form) {
    case CommandLine::OutputForm::Text:
        writeText(entry, path, pattern, '\n');
        break;
    case CommandLine::OutputForm::NulTerminated:
        writeText(entry, path, pattern, '\0');
        break;
    case CommandLine::OutputForm::Json:
        writeJson(entry, path, pattern);
        break;
    }
    // The length is passed explicitly because a NUL-terminated record contains a NUL that belongs
    // to the output.
    std::fwrite(m_line.constData(), 1, size_t(m_line.size()), stdout);
}

void MatchOutput::finish()
{
    // A successful flush is not enough: ferror also tells of a write that failed earlier, while
    // records were still being added.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw PlatformError(QStringLiteral("standard output: ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
}

void MatchOutput::writeText(const FoundEntry& entry, const QByteArray& path, const QString& pattern,
                            char end)
{
    // Exact bytes in the form for programs, the size for people in the text form.
    m_line.append(end == '\0' ? QByteArray::number(entry.size) : SizeForPeople(entry.size));
    m_line.append('\t');
    m_line.append(entry.modifiedSeconds ? localTimeText(*entry.modifiedSeconds, false)
                                        : QByteArray("-"));
    m_line.append('\t').append(kindWord(entry.kind));
    m_line.append('\t').append(pattern.toUtf8()).append('\t');
    m_line.append(end == '\0' ? path : EscapedPath(path));
    m_line.append(end);
}

void MatchOutput::writeJson(const FoundEntry& entry, const QByteArray& path, const QString& pattern)
{
    m_line.append("{\"size\":").append(QByteArray::number(entry.size));
    m_line.append(",\"modified\":");
    if (entry.modifiedSeconds)
        AppendJsonString(m_line, localTimeText(*entry.modifiedSeconds, true));
    else
        m_line.append("null");
    m_line.append(",\"kind\":\"").append(kindWord(entry.kind)).append('"');
    m_line.append(",\"pattern\":");
    AppendJsonString(m_line, pattern.toUtf8());
    // AppendJsonPath writes only the member itself, so the comma before it belongs here.
    m_line.append(',');
    AppendJsonPath(m_line, path);
    // A cache costly to fetch again: listed, but left alone by clean, and why.
    if (entry.costlyToFetch) {
        m_line.append(",\"unticked\":");
        AppendJsonString(m_line, CostlyCaches::reason().toUtf8());
    }
    m_line.append("}\n");
}
