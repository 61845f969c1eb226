#pragma once

#include "platform/fs/TrashedEntry.h"
#include "platform/trash/TrashFolder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Puts entries that a move into the trash recorded (TrashedEntry) back where they were.
// Every step acts on folders held open and checked: the trash folder as the move checked it
// (the user's own, writable by nobody else, files/ and info/ no links), the original's
// folder reached from "/" one step at a time without following a link, and the entry moved
// between the two by renameat2() with RENAME_NOREPLACE, so it never replaces what is in its
// place now, nor lands where a link someone planted on the way points. The .trashinfo goes
// last, and only while it still names the recorded original. Keeps the trash folder of the
// last entry open for the next one. Not thread-safe.
class TrashRestore final {
    Q_DISABLE_COPY_MOVE(TrashRestore)

public:
    struct Outcome {
        bool restored = false;
        QString reason; // why not, when not restored
    };

    TrashRestore() = default;

    // Whether the entry still lies in the trash as the move left it: in files/ under its
    // name, with a .trashinfo naming its original path.
    bool isInTrash(const TrashedEntry& entry);
    // Moves the entry back to its original path when that place is free. Not restored, with
    // the reason, otherwise: "already restored" (no longer in the trash as recorded), "the
    // place is taken", "its folder is gone" (missing, or no longer a real folder), or what
    // failed.
    Outcome restore(const TrashedEntry& entry);

private:
    // The entry's trash folder, opened anew when it is another than the last one; nullptr,
    // with the reason in `why`, when it cannot be opened.
    const TrashFolder* trashOf(const TrashedEntry& entry, QString& why);
    bool liesIn(const TrashFolder& trash, const TrashedEntry& entry) const;

    TrashFolder m_trash;
    QByteArray m_trashPath;
    QString m_trashRefusal;
};
