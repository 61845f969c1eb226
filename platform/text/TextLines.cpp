#include "platform/text/TextLines.h"

#include "platform/error/PlatformError.h"
#include "platform/log/LogCategories.h"
#include "platform/text/AtomicFile.h"
#include "platform/text/GuardedFile.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// How a file is written: its encoding and whether a byte-order mark leads it.
struct Form {
    Encoding encoding = Encoding::Utf8;
    bool marked = false;
};

struct Line {
    QString text;
    QByteArrayView bytes; // the line's bytes in the file, without its line end
    QString end;          // "\r\n", "\r", "\n", or empty for a last line without one
};

struct Text {
    Form form;
    QList<Line> lines;
};

QByteArrayView markOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "\xEF\xBB\xBF";
    case Encoding::Utf16LE:
        return "\xFF\xFE";
    case Encoding::Utf16BE:
        return "\xFE\xFF";
    case Encoding::Windows1252:
        break;
    }
    return {};
}

QStringConverter::Encoding qtEncoding(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case Encoding::Utf16BE:
        return QStringConverter::Utf16BE;
    default:
        return QStringConverter::Utf8;
    }
}

bool isUtf16(Encoding encoding)
{
    return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
}

// UTF-16 without a byte-order mark: text in it holds mostly characters below U+0100, each
// a unit with one zero byte, always on the same side.
std::optional<Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype lowFirst = 0, highFirst = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 2) {
        const bool first = bytes[at] != 0, second = bytes[at + 1] != 0;
        lowFirst += first && !second;
        highFirst += !first && second;
    }
    const qsizetype units = bytes.size() / 2;
    if (lowFirst * 2 > units)
        return Encoding::Utf16LE;
    if (highFirst * 2 > units)
        return Encoding::Utf16BE;
    return std::nullopt;
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

Form detect(QByteArrayView bytes)
{
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        if (bytes.startsWith(markOf(encoding)))
            return {encoding, true};
    }
    if (const auto utf16 = unmarkedUtf16(bytes))
        return {*utf16, false};
    return {isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252, false};
}

QString decodeText(Encoding encoding, QByteArrayView bytes)
{
    if (encoding == Encoding::Windows1252)
        return Windows1252::decode(bytes);
    // A byte-order mark at the start of a line is a character of the line: the file's own
    // mark has been taken off already.
    QStringDecoder decoder(qtEncoding(encoding), QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

std::optional<QByteArray> encodeText(Encoding encoding, QStringView text)
{
    if (encoding == Encoding::Windows1252)
        return Windows1252::encode(text);
    QStringEncoder encoder(qtEncoding(encoding), QStringConverter::Flag::Stateless);
    return QByteArray(encoder(text));
}

Text parse(QByteArrayView bytes)
{
    Text text{detect(bytes), {}};
    const QByteArrayView body =
        bytes.sliced(text.form.marked ? markOf(text.form.encoding).size() : 0);
    const Encoding encoding = text.form.encoding;
    const qsizetype width = isUtf16(encoding) ? 2 : 1;
    auto unitAt = [&](qsizetype at) -> char16_t {
        const auto first = uchar(body[at]);
        if (width == 1)
            return first;
        const auto second = uchar(body[at + 1]);
        return encoding == Encoding::Utf16LE ? char16_t(first | second << 8)
                                             : char16_t(first << 8 | second);
    };
    qsizetype start = 0, at = 0;
    // An odd byte at the end of UTF-16 is no unit: it stays in the last line's bytes.
    while (at + width <= body.size()) {
        const char16_t unit = unitAt(at);
        if (unit != u'\r' && unit != u'\n') {
            at += width;
            continue;
        }
        const QByteArrayView lineBytes = body.sliced(start, at - start);
        QString end(1, QChar(unit));
        at += width;
        if (unit == u'\r' && at + width <= body.size() && unitAt(at) == u'\n') {
            end += u'\n';
            at += width;
        }
        text.lines += Line{decodeText(encoding, lineBytes), lineBytes, end};
        start = at;
    }
    if (start < body.size()) {
        const QByteArrayView lineBytes = body.sliced(start);
        text.lines += Line{decodeText(encoding, lineBytes), lineBytes, {}};
    }
    return text;
}

QStringList textsOf(const Text& text)
{
    QStringList texts;
    texts.reserve(text.lines.size());
    for (const Line& line : text.lines)
        texts += line.text;
    return texts;
}

// Finds, for each new line in turn, the next old line with the same text, so that lines
// kept in place, moved up by removed lines or pushed down by inserted ones keep their bytes.
class KeptLines final {
public:
    explicit KeptLines(const QList<Line>& old)
        : m_old(old)
    {
        for (qsizetype i = 0; i < old.size(); ++i)
            m_places[old[i].text].at += i;
    }

    const Line* take(const QString& text)
    {
        const auto found = m_places.find(text);
        if (found == m_places.end())
            return nullptr;
        Places& places = *found;
        while (places.next < places.at.size() && places.at[places.next] < m_from)
            ++places.next;
        if (places.next == places.at.size())
            return nullptr;
        const qsizetype index = places.at[places.next++];
        m_from = index + 1;
        return &m_old[index];
    }

private:
    struct Places {
        QList<qsizetype> at; // ascending
        qsizetype next = 0;
    };
    const QList<Line>& m_old;
    QHash<QString, Places> m_places;
    qsizetype m_from = 0;
};

// The lines in the given form; the old file's line bytes are kept where its encoding is
// the same. Nothing when a line cannot be encoded.
std::optional<QByteArray> compose(const QStringList& lines, Form form, const Text& old)
{
    const bool keepBytes = form.encoding == old.form.encoding;
    QString usualEnd = QStringLiteral("\r\n");
    for (const Line& line : old.lines) {
        if (!line.end.isEmpty()) {
            usualEnd = line.end;
            break;
        }
    }
    static const QList<Line> none;
    KeptLines kept(keepBytes ? old.lines : none);
    QByteArray bytes = form.marked ? markOf(form.encoding).toByteArray() : QByteArray();
    const qsizetype width = isUtf16(form.encoding) ? 2 : 1;
    QString previousEnd;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString end = usualEnd;
        const bool last = i + 1 == lines.size();
        const Line* line = kept.take(lines[i]);
        // The odd byte that ends a UTF-16 file can only stay at its end.
        if (line && line->bytes.size() % width != 0 && !last)
            line = nullptr;
        if (line) {
            bytes += line->bytes;
            // A last line without a line end keeps none while it stays last.
            if (!line->end.isEmpty() || last)
                end = line->end;
        } else if (const auto encoded = encodeText(form.encoding, lines[i])) {
            bytes += *encoded;
        } else {
            return std::nullopt;
        }
        // A lone CR before an empty line ended by LF would read as one CR LF: the empty
        // line ends in CR LF instead.
        if (previousEnd == u"\r" && lines[i].isEmpty() && end == u"\n")
            end = QStringLiteral("\r\n");
        bytes += *encodeText(form.encoding, end);
        previousEnd = end;
    }
    return bytes;
}

PlatformError writeError(const QString& path, const QString& reason)
{
    return PlatformError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

} // namespace

namespace TextLines {

QStringList decode(QByteArrayView bytes)
{
    return textsOf(parse(bytes));
}

QByteArray encode(const QStringList& lines, QByteArrayView previous)
{
    const Text old = parse(previous);
    const Form candidates[] = {
        old.form,
        {old.form.encoding, old.form.encoding != Encoding::Windows1252},
        {Encoding::Utf8, false},
        {Encoding::Utf8, true},
    };
    for (const Form& form : candidates) {
        const std::optional<QByteArray> bytes = compose(lines, form, old);
        if (bytes && decode(*bytes) == lines)
            return *bytes;
    }
    // Only lines that hold a line end themselves or a lone surrogate read back otherwise;
    // UTF-8 with its mark keeps all the rest.
    return *compose(lines, candidates[3], old);
}

std::optional<QByteArray> readBytes(const QString& path)
{
    return GuardedFile::read(path);
}

QStringList read(const QString& path)
{
    const std::optional<QByteArray> bytes = GuardedFile::read(path);
    return bytes ? decode(*bytes) : QStringList();
}

void write(const QString& path, const QStringList& lines)
{
    // Only a file that read() takes is replaced: in place of a FIFO, a device or a link a
    // regular file would appear.
    if (const QString refusal = GuardedFile::refusal(path); !refusal.isEmpty())
        throw writeError(path, refusal);
    QByteArray previous;
    try {
        previous = GuardedFile::read(path).value_or(QByteArray());
    } catch (const PlatformError& error) {
        // A file that cannot be read is written as a new one.
        qCDebug(dataLog, "written anew: %s", qUtf8Printable(error.message()));
    }
    AtomicFile::replace(path, encode(lines, previous));
}

} // namespace TextLines
