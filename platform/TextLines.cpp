#include "platform/TextLines.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace {

QString decode(const QByteArray& bytes)
{
    struct Mark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    static const Mark marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    QByteArrayView text = bytes;
    QStringConverter::Encoding encoding = QStringConverter::System;
    for (const Mark& mark : marks) {
        if (text.startsWith(mark.bytes)) {
            text = text.sliced(mark.bytes.size());
            encoding = mark.encoding;
            break;
        }
    }
    QStringDecoder decoder(encoding);
    QString decoded = decoder(text);
    // A NUL ends the text, whatever follows it.
    const qsizetype end = decoded.indexOf(QChar::Null);
    if (end >= 0)
        decoded.truncate(end);
    return decoded;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != u'\r' && c != u'\n')
            continue;
        lines += text.sliced(start, at - start);
        if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines += text.sliced(start);
    return lines;
}

PlatformError writeError(const QString& path, const QString& reason)
{
    return PlatformError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

} // namespace

namespace TextLines {

QStringList read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    return splitLines(decode(bytes));
}

void write(const QString& path, const QStringList& lines)
{
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    // QSaveFile writes beside the target and renames over it only on commit; without a
    // commit the temporary file is removed and the old file stays untouched. Unbuffered,
    // as Qt 6.4 reports a buffered write cut short by a full disk as a success and would
    // commit the cut file: an unbuffered write returns the count actually written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw writeError(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        throw writeError(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : qt_error_string(errno));
    if (!file.commit())
        throw writeError(path, file.errorString());
}

} // namespace TextLines
