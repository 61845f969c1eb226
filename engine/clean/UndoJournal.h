#pragma once

#include "platform/trash/TrashJournal.h"
#include "platform/fs/TrashedEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

// The undo record of a clean, written as the clean goes. The data file of the given bare
// name holds, for each entry the clean put into the trash, three records: the trash folder,
// the entry's name in its files/ and the original path, exact bytes each ended by a NUL
// byte, the one byte no path holds.
//
// Each entry is appended before it moves (TrashJournal), so a clean ended any way, kill -9
// included, leaves a record naming every entry it moved; the file is synced every
// `syncEvery` entries, before the next one moves, so a power cut loses at most that batch.
// The first entry replaces the record of the last clean in one step, under the data
// folder's lock; a clean that moves nothing into the trash leaves that record as it was.
// Used on one thread.
class UndoJournal final : public TrashJournal {
    Q_DISABLE_COPY_MOVE(UndoJournal)

public:
    explicit UndoJournal(QString fileName, int syncEvery = 256);
    // Syncs what was written.
    ~UndoJournal() override;

    QString add(const TrashedEntry& entry) override;
    void takeBack() override;

    // The entries of a record, in the order they were added; an unended last record (a
    // write cut short) is not taken.
    static QList<TrashedEntry> decode(QByteArrayView bytes);
    static QByteArray encode(const TrashedEntry& entry);

private:
    QString begin(const QByteArray& firstRecord);

    QString m_fileName;
    int m_syncEvery;
    int m_fd = -1;
    qint64 m_end = 0;       // bytes written so far
    qint64 m_lastStart = 0; // where the last add() began
    int m_unsynced = 0;     // entries written since the last sync
};
