#include "cli/CleanJson.h"

#include "cli/MatchOutput.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void writeLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

} // namespace

CleanJson::CleanJson(bool toTrash)
    : m_toTrash(toTrash)
{}

void CleanJson::entry(const QByteArray& path, qint64 size, bool removed, const QString& reason)
{
    QByteArray line("{");
    AppendJsonPath(line, path);
    line.append(",\"size\":").append(QByteArray::number(size));
    line.append(",\"outcome\":");
    if (removed) {
        line.append(m_toTrash ? "\"trashed\"" : "\"removed\"");
        ++m_removed;
        m_bytes += size;
    } else {
        line.append("\"refused\",\"reason\":");
        AppendJsonString(line, reason.toUtf8());
        ++m_refused;
    }
    writeLine(line.append("}\n"));
}

void CleanJson::finish(int exitCode)
{
    const auto number = [](qint64 value) { return QByteArray::number(value); };
    writeLine("{\"summary\":true,\"removed\":" + number(m_removed) + ",\"refused\":" +
              number(m_refused) + ",\"bytes_freed\":" + number(m_toTrash ? 0 : m_bytes) +
              ",\"bytes_trashed\":" + number(m_toTrash ? m_bytes : 0) +
              ",\"exit_code\":" + number(exitCode) + "}\n");
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw PlatformError(QStringLiteral("standard output: ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
}
