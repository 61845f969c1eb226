/*
 * Loads and stores the main window's placement through the shared ini file. Texts from the file
 * pass through one strict parser, so a value comes back whole or at its default, and writing uses
 * the matching joiner. A write first reads the stored placement back and compares field by field,
 * so read and write must agree on the keys and the format.
 */
#include "settings/WindowPlacement.h"

#include "platform/desktop/DataFolder.h"
#include "platform/text/IniFile.h"

namespace {

const QString group = QStringLiteral("Window");
const QString sizeKey = QStringLiteral("size");
const QString maximisedKey = QStringLiteral("maximized");
const QString quickKey = QStringLiteral("quickColumns");
const QString deepKey = QStringLiteral("deepColumns");

// The largest side or column width taken from the file; anything beyond is a damaged value.
constexpr int LargestSide = 100000;

// "W,H,..." as positive whole numbers, or nothing when any of them is not one (a damaged list
// would give its widths to the wrong columns).
QList<int> numbers(const QString& text)
{
    if (text.isEmpty())
        return {};
    QList<int> values;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        // One bad part discards the whole list: "120,x,80" gives nothing rather than 120 and 80.
        // Blanks around a number are accepted.
        if (!ok || value <= 0 || value > LargestSide)
            return {};
        values += value;
    }
    return values;
}

QString joined(const QList<int>& values)
{
    QStringList parts;
    for (int value : values)
        parts += QString::number(value);
    return parts.join(u',');
}

QString sizeText(const QSize& size)
{
    return size.isValid() ? joined({size.width(), size.height()}) : QString();
}

} // namespace

WindowPlacement WindowPlacement::read(const QString& fileName)
{
    const IniFile file(DataFolder::file(fileName));
    WindowPlacement placement;
    const QList<int> size = numbers(file.readText(group, sizeKey));
    // "1200,800" becomes a size; one number or three leave it invalid.
    if (size.size() == 2)
        placement.size = QSize(size[0], size[1]);
    placement.maximised = file.readFlag(group, maximisedKey, false);
    placement.quickColumns = numbers(file.readText(group, quickKey));
    placement.deepColumns = numbers(file.readText(group, deepKey));
    return placement;
}

void WindowPlacement::write(const QString& fileName) const
{
    // A damaged stored list reads as empty, so it equals an empty list here and its text stays in
    // the file.
    const WindowPlacement stored = read(fileName);
    if (stored == *this)
        return;
    IniFile file(DataFolder::file(fileName));
    if (stored.size != size)
        file.writeText(group, sizeKey, sizeText(size));
    if (stored.maximised != maximised)
        file.writeFlag(group, maximisedKey, maximised);
    if (stored.quickColumns != quickColumns)
        file.writeText(group, quickKey, joined(quickColumns));
    if (stored.deepColumns != deepColumns)
        file.writeText(group, deepKey, joined(deepColumns));
}
