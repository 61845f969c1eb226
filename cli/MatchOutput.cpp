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

// Length of the UTF-8 sequence starting at `at`, or 0 when it is not well-formed (overlong
// forms, surrogates and code points past U+10FFFF included).
int utf8SequenceLength(const unsigned char* bytes, qsizetype size, qsizetype at)
{
    const unsigned char lead = bytes[at];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (at + length > size)
        return 0;
    if (bytes[at + 1] < low || bytes[at + 1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (bytes[at + i] < 0x80 || bytes[at + i] > 0xBF)
            return 0;
    }
    return length;
}

const char hexDigits[] = "0123456789abcdef";

void appendHexByte(QByteArray& out, unsigned char byte)
{
    out.append("\\x").append(hexDigits[byte >> 4]).append(hexDigits[byte & 15]);
}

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
    if (iso && result.size() >= 5)
        result.insert(result.size() - 2, ':');
    return result;
}

} // namespace

int Utf8SequenceLength(const QByteArray& bytes, qsizetype at)
{
    return utf8SequenceLength(reinterpret_cast<const unsigned char*>(bytes.constData()),
                              bytes.size(), at);
}

bool IsUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = utf8SequenceLength(data, bytes.size(), at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

QByteArray EscapedPath(const QByteArray& path)
{
    const auto* data = reinterpret_cast<const unsigned char*>(path.constData());
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype at = 0; at < path.size();) {
        const unsigned char byte = data[at];
        if (byte < 0x80) {
            if (byte == '\\')
                out.append("\\\\");
            else if (byte < 0x20 || byte == 0x7F)
                appendHexByte(out, byte);
            else
                out.append(char(byte));
            ++at;
            continue;
        }
        const int length = utf8SequenceLength(data, path.size(), at);
        if (length == 0) {
            appendHexByte(out, byte);
            ++at;
        } else {
            out.append(path.constData() + at, length);
            at += length;
        }
    }
    return out;
}

void AppendJsonString(QByteArray& out, QByteArrayView utf8)
{
    out.append('"');
    for (const char c : utf8) {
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
    std::fwrite(m_line.constData(), 1, size_t(m_line.size()), stdout);
}

void MatchOutput::finish()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw PlatformError(QStringLiteral("standard output: ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
}

void MatchOutput::writeText(const FoundEntry& entry, const QByteArray& path, const QString& pattern,
                            char end)
{
    m_line.append(QByteArray::number(entry.size)).append('\t');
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
    m_line.append(',');
    AppendJsonPath(m_line, path);
    // A cache costly to fetch again: listed, but left alone by clean, and why.
    if (entry.costlyToFetch) {
        m_line.append(",\"unticked\":");
        AppendJsonString(m_line, CostlyCaches::reason().toUtf8());
    }
    m_line.append("}\n");
}
