/*
 * Builds the text shown after a delete as paragraphs parted by blank lines. Failures are first
 * grouped by their tidied reason, then each group is written with as many paths as the shared
 * limit still allows. Notes on an unrecorded clean come last, and with no paragraphs the text is
 * empty.
 */
#include "engine/clean/DeleteFailures.h"

#include <QStringList>

#include <algorithm>

namespace {

QString filesText(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 file")
                      : QString::number(count) + QStringLiteral(" files");
}

// A reason as a heading: capitalised, without the full stop some errors end with.
QString heading(const QString& reason)
{
    QString text = reason.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    // A reason of only blanks or full stops ends up empty here, and text[0] below needs a
    // character.
    if (text.isEmpty())
        return QStringLiteral("No reason given");
    text[0] = text[0].toUpper();
    return text;
}

QString withFullStop(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

struct ReasonGroup {
    QString reason;
    QList<qsizetype> entries;
};

} // namespace

QString DeleteFailureReport(const QList<DeleteFailure>& failures,
                            const std::function<QString(qsizetype entry)>& pathOf,
                            qint64 removedCount, const QString& recordError)
{
    QStringList paragraphs;
    if (!failures.isEmpty()) {
        QList<ReasonGroup> groups;
        for (const DeleteFailure& failure : failures) {
            // Grouping compares the tidied text, so "in use." and "In use" fall into one group.
            const QString reason = heading(failure.reason);
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const ReasonGroup& g) { return g.reason == reason; });
            // New groups go at the end, which keeps the order of first appearance. The iterator is
            // taken from insert() because growing the list can invalidate the old one.
            if (group == groups.end())
                group = groups.insert(groups.end(), ReasonGroup{reason, {}});
            group->entries += failure.entry;
        }
        paragraphs += filesText(failures.size()) + QStringLiteral(" could not be removed.");
        // The limit is shared by all groups: with groups of 7 and 5, the first names 7 and the
        // second names 3 "and 2 more". A later group gets only its heading with the count, without
        // a colon.
        qsizetype namesLeft = DeleteFailurePathLimit;
        for (const ReasonGroup& group : groups) {
            const qsizetype count = group.entries.size();
            const qsizetype named = std::min(namesLeft, count);
            QStringList lines{group.reason + QStringLiteral(" (") + filesText(count) +
                              (named > 0 ? QStringLiteral("):") : QStringLiteral(")"))};
            for (qsizetype i = 0; i < named; ++i)
                lines += QStringLiteral("  ") + pathOf(group.entries[i]);
            if (named > 0 && named < count)
                lines += QStringLiteral("  and ") + QString::number(count - named) +
                         QStringLiteral(" more");
            namesLeft -= named;
            paragraphs += lines.join(u'\n');
        }
        if (removedCount == 0)
            paragraphs += QStringLiteral("Nothing was removed, so no clean is recorded.");
    }
    if (!recordError.isEmpty())
        paragraphs +=
            QStringLiteral("The clean could not be recorded: ") + withFullStop(recordError);
    return paragraphs.join(QStringLiteral("\n\n"));
}
