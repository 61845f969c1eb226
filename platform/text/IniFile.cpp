#include "platform/text/IniFile.h"

#include "platform/error/PlatformError.h"
#include "platform/log/LogCategories.h"
#include "platform/text/TextLines.h"

#include <QStringList>

#include <optional>

namespace {

// A line as the profile service sees it: a NUL ends it, like the C string it is read into.
// The rest of the line stays in the file, and a write of the key replaces it whole.
QStringView visible(const QString& line)
{
    const qsizetype nul = line.indexOf(QChar::Null);
    return nul < 0 ? QStringView(line) : QStringView(line).first(nul);
}

bool sameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The name of the section a "[name]" line opens.
std::optional<QStringView> sectionName(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return line.sliced(1, close - 1);
}

// Where a key's line sits in the file, and where a new key of its section would go.
struct Place {
    qsizetype keyLine = -1;    // the line holding the key
    qsizetype sectionEnd = -1; // one past the section's last non-blank line
    qsizetype equalsSign = -1; // position of "=" in the key's line
};

Place find(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    bool sectionSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = visible(lines[i]);
        if (const auto name = sectionName(line)) {
            // Only the first section of a name counts, as with the profile service.
            if (sectionSeen)
                break;
            inSection = sameName(*name, section);
            if (inSection) {
                sectionSeen = true;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection || line.trimmed().isEmpty())
            continue;
        place.sectionEnd = i + 1;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && sameName(line.first(equals), key)) {
            place.keyLine = i;
            place.equalsSign = equals;
            return place;
        }
    }
    return place;
}

QString unquoted(QStringView text)
{
    const QString value = text.trimmed().toString();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

QStringList readLinesOrNone(const QString& path)
{
    try {
        return TextLines::read(path);
    } catch (const PlatformError& error) {
        // An unreadable file reads like a missing one: every key gives its fallback.
        qCDebug(dataLog, "read as empty: %s", qUtf8Printable(error.message()));
        return {};
    }
}

} // namespace

IniFile::IniFile(const QString& path)
    : m_path(path)
{}

QString IniFile::readText(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = readLinesOrNone(m_path);
    const Place place = find(lines, section, key);
    if (place.keyLine < 0)
        return fallback;
    return unquoted(visible(lines[place.keyLine]).sliced(place.equalsSign + 1));
}

void IniFile::writeText(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = TextLines::read(m_path);
    const Place place = find(lines, section, key);
    if (place.keyLine >= 0)
        lines[place.keyLine] = lines[place.keyLine].first(place.equalsSign + 1) + value;
    else if (place.sectionEnd >= 0)
        lines.insert(place.sectionEnd, key + u'=' + value);
    else
        lines << u'[' + section + u']' << key + u'=' + value;
    TextLines::write(m_path, lines);
}

bool IniFile::readFlag(const QString& section, const QString& key, bool fallback) const
{
    const QString text = readText(section, key);
    bool ok = false;
    const qlonglong number = text.startsWith(u"0x", Qt::CaseInsensitive)
                                 ? text.sliced(2).toLongLong(&ok, 16)
                                 : text.toLongLong(&ok, 10);
    return ok ? number != 0 : fallback;
}

void IniFile::writeFlag(const QString& section, const QString& key, bool value)
{
    writeText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
