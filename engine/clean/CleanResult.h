#pragma once

#include "engine/clean/DeleteFailures.h"
#include "engine/scan/CleanKind.h"
#include "platform/fs/RemovalOutcome.h"
#include "platform/fs/TrashedEntry.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// What a clean removed: the entries it counts, their whole KiB (each entry's
// EntryTexts::kibOf) split into those freed for good and those moved to the trash, and the
// entries the moves made in the trash.
struct CleanTally {
    qint64 count = 0;
    qint64 freedKiB = 0;
    qint64 movedKiB = 0;
    QList<TrashedEntry> trashed;

    qint64 kib() const { return freedKiB + movedKiB; }
};

// What one removal of a clean did, the window's and the command line's alike: each listed
// entry's outcome is counted here as it comes (whoever removes them, on whatever thread, hands
// the outcomes over in the order it removed them), and the end decides by the one rule whether
// the clean is recorded and puts together what the user is told.
class CleanResult final {
public:
    explicit CleanResult(CleanKind kind)
        : m_kind(kind)
    {}

    // Counts one entry's removal: a removed entry with its real `size` (in the tally, in whole
    // KiB, as freed or moved, with its trash entry for the undo); one that stayed with why,
    // named by `shownPath()`, made only then.
    void count(const RemovalOutcome& outcome, qint64 size,
               const std::function<QString()>& shownPath);

    CleanKind kind() const { return m_kind; }
    const CleanTally& tally() const { return m_tally; }
    qint64 removedBytes() const { return m_removedBytes; }
    const QList<DeleteFailure>& failures() const { return m_failures; }

    // The one rule of what is recorded: a removal that removed something, or one in which
    // nothing failed (nothing was checked, say, which records the zero texts). A removal whose
    // every entry stayed is no clean.
    bool isRecorded() const;

    // Records the clean through `record` (given the kind's name and the tally; it returns why
    // a data file could not take its part, empty when all did) when the rule says so, and
    // returns what the user is told: DeleteFailureReport, which names the entries that stayed
    // in the order they were listed (a removal goes from the last to the first).
    struct Ending {
        bool recorded = false;
        QString recordError;
        QString report;
    };
    using Recorder = std::function<QString(const QString& kindName, const CleanTally& tally)>;
    Ending end(const Recorder& record) const;

private:
    CleanKind m_kind;
    CleanTally m_tally;
    qint64 m_removedBytes = 0;
    QList<DeleteFailure> m_failures;
};
