/*
 * Writes clean totals as short texts and reads them back into numbers. sizeText pairs with
 * kibOfSizeText and splitText with splitOf, so a change to a written form needs the same change in
 * its reader. Writers take KiB, and splitOf gives bytes, as exact as the rounded text allows.
 */
#include "settings/StoredTotals.h"

#include <QRegularExpression>
#include <QStringList>

namespace StoredTotals {

namespace {

// splitOf's pattern spells out the "freed" and "moved" words again, so both places must change
// together.
const QString nothingRemoved = QStringLiteral("nothing removed");
const QString freedWord = QStringLiteral("freed");
const QString movedWords = QStringLiteral("moved to the trash");

// "512 KB", "1.5 MB", "22 GB": one decimal below ten of a unit, where the whole number
// alone would say too little.
QString amountText(qint64 kib)
{
    const auto inUnit = [](qint64 value, qint64 unit, const char* name) -> QString {
        // 1536 KiB gives 1.5 and "1.5 MB"; 22528 KiB gives 22 and "22 MB", without a decimal.
        const double amount = double(value) / double(unit);
        return QString::number(amount, 'f', amount < 10 ? 1 : 0) + u' ' + QString::fromLatin1(name);
    };
    if (kib < 1024)
        return QString::number(kib) + QStringLiteral(" KB");
    if (kib < 1024 * 1024)
        return inUnit(kib, 1024, "MB");
    return inUnit(kib, 1024 * 1024, "GB");
}

} // namespace

QString sizeText(qint64 count, qint64 kib)
{
    if (count == 0)
        return QStringLiteral("0  KB  [0 MB ]");
    return QString::number(kib) + QStringLiteral(" KB  [") + QString::number(kib / 1024) +
           QStringLiteral(" MB ]");
}

std::optional<qint64> kibOfSizeText(const QString& text)
{
    // The runs of spaces are matched loosely because the empty total has two blanks before "KB"
    // and other totals have one.
    static const QRegularExpression form(QStringLiteral("^(\\d+) +KB +\\[\\d+ MB \\]$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    bool ok = false;
    // `ok` stays false without a match, and toLongLong clears it for digits too large for 64 bits,
    // so both cases end as none.
    const qint64 kib = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(kib) : std::nullopt;
}

QString splitText(qint64 freedKiB, qint64 movedKiB)
{
    const QString freed = amountText(freedKiB) + u' ' + freedWord;
    const QString moved = amountText(movedKiB) + u' ' + movedWords;
    if (freedKiB > 0 && movedKiB > 0)
        return freed + QStringLiteral(", ") + moved;
    if (freedKiB > 0)
        return freed;
    if (movedKiB > 0)
        return moved;
    return nothingRemoved;
}

std::optional<Split> splitOf(const QString& text)
{
    if (text == nothingRemoved)
        return Split{};
    static const QRegularExpression part(
        QStringLiteral("^(\\d+(?:\\.\\d+)?) (KB|MB|GB) (freed|moved to the trash)$"));
    const QStringList parts = text.split(QStringLiteral(", "));
    if (parts.size() > 2)
        return std::nullopt;
    Split split;
    for (qsizetype at = 0; at < parts.size(); ++at) {
        const QRegularExpressionMatch match = part.match(parts[at]);
        if (!match.hasMatch())
            return std::nullopt;
        const bool freed = match.captured(3) == freedWord;
        // Of two parts, the freed one comes first.
        if (parts.size() == 2 && freed != (at == 0))
            return std::nullopt;
        const QString unit = match.captured(2);
        // "1.5 MB freed" becomes 1.5 * 1024 * 1024 = 1572864 bytes; a side the text does not
        // mention stays 0.
        const double kib = unit == u"KB" ? 1 : unit == u"MB" ? 1024 : 1024 * 1024;
        (freed ? split.freedBytes : split.movedBytes) =
            qint64(match.captured(1).toDouble() * kib * 1024);
    }
    return split;
}

} // namespace StoredTotals
