/*
 * Turns the course of a clean into JSON lines on standard output and counts as it goes. Tried
 * entries go through entry() and untried ones through left(); both write their line at once and
 * add to shared counters, which finish() turns into the summary. So finish() has to come last, and
 * failed writes surface only there.
 */
#include "cli/CleanJson.h"

#include "cli/MatchOutput.h"
#include "engine/scan/CostlyCaches.h"
#include "platform/error/PlatformError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The result of the write is not looked at here: a failure sets the stream's error flag, which
// stays set until finish() tests it.
void writeLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

} // namespace

void CleanJson::entry(const QByteArray& path, qint64 size, const RemovalOutcome& outcome)
{
    QByteArray line("{");
    AppendJsonPath(line, path);
    line.append(",\"size\":").append(QByteArray::number(size));
    line.append(",\"outcome\":");
    // Each entry as it went: a cache or an old trash item goes for good even in a clean to
    // the trash.
    if (outcome.removed) {
        line.append(outcome.movedToTrash() ? "\"trashed\"" : "\"removed\"");
        // Counts trashed entries too; only the bytes are split. Sizes 10 removed and 4 trashed
        // give removed 2, bytes_freed 10, bytes_trashed 4.
        ++m_removed;
        (outcome.movedToTrash() ? m_bytesTrashed : m_bytesFreed) += size;
    } else {
        line.append("\"refused\",\"reason\":");
        AppendJsonString(line, outcome.reason.toUtf8());
        ++m_refused;
    }
    writeLine(line.append("}\n"));
}

void CleanJson::left(const QByteArray& path, qint64 size)
{
    QByteArray line("{");
    AppendJsonPath(line, path);
    line.append(",\"size\":").append(QByteArray::number(size));
    line.append(",\"outcome\":\"left\",\"unticked\":");
    AppendJsonString(line, CostlyCaches::reason().toUtf8());
    ++m_left;
    writeLine(line.append("}\n"));
}

void CleanJson::finish(int exitCode)
{
    const auto number = [](qint64 value) { return QByteArray::number(value); };
    writeLine(QByteArray("{\"summary\":true,") + (m_system ? "\"system\":true," : "") +
              "\"removed\":" + number(m_removed) + ",\"refused\":" + number(m_refused) +
              ",\"left\":" + number(m_left) + ",\"bytes_freed\":" + number(m_bytesFreed) +
              ",\"bytes_trashed\":" + number(m_bytesTrashed) +
              ",\"exit_code\":" + number(exitCode) + "}\n");
    // Buffered output may fail only when it is flushed, so the flush comes before the test of the
    // flag.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw PlatformError(QStringLiteral("standard output: ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
}
