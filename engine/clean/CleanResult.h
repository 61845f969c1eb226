#pragma once

#include "engine/clean/DeleteFailures.h"
#include "engine/results/FolderTable.h"
#include "engine/results/FoundEntry.h"
#include "engine/scan/CleanKind.h"
#include "platform/fs/RemovalOutcome.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// What a clean removed: the entries it counts and their whole KiB (each entry's
// EntryTexts::kibOf), split into those freed for good and those moved to the trash. Where the
// moves put each entry is in the clean's UndoJournal.
struct CleanTally {
    qint64 count = 0;
    qint64 freedKiB = 0;
    qint64 movedKiB = 0;

    qint64 kib() const { return freedKiB + movedKiB; }
};

// What one removal of a clean did, the window's and the command line's alike: each listed
// entry's outcome is counted here as it comes (whoever removes them, on whatever thread, hands
// the outcomes over in the order it removed them), and the end decides by the one rule whether
// the clean is recorded and puts together what the user is told.
class CleanResult final {
public:
    // How a path is shown to the user.
    using PathText = std::function<QString(const QByteArray& path)>;

    // The entries counted have their folders in `folders`.
    CleanResult(CleanKind kind, std::shared_ptr<const FolderTable> folders, PathText pathText);

    // Counts one entry's removal: a removed entry with its real `size` (in the tally, in whole
    // KiB, as freed or moved); one that stayed with why. An entry that stayed is kept as the
    // results keep it, its folder once in the folder table, and each reason once, so that a
    // clean refused everywhere in a deep tree costs what the list of its matches costs.
    void count(const RemovalOutcome& outcome, qint64 size, const FoundEntry& entry);

    CleanKind kind() const { return m_kind; }
    const CleanTally& tally() const { return m_tally; }
    // The real bytes of the entries removed: freed for good, moved to the trash, both.
    qint64 freedBytes() const { return m_freedBytes; }
    qint64 movedBytes() const { return m_movedBytes; }
    qint64 removedBytes() const { return m_freedBytes + m_movedBytes; }
    bool hasFailures() const { return !m_failures.isEmpty(); }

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
    struct StayedEntry {
        quint32 folder;
        QByteArray name;
    };

    CleanKind m_kind;
    std::shared_ptr<const FolderTable> m_folders;
    PathText m_pathText;
    CleanTally m_tally;
    qint64 m_freedBytes = 0;
    qint64 m_movedBytes = 0;
    // In the order counted; each failure's entry is its index in m_stayed.
    QList<DeleteFailure> m_failures;
    std::vector<StayedEntry> m_stayed;
    QSet<QString> m_reasons;
};
