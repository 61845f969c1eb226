#pragma once

#include <QByteArray>

// Where a move into the trash put an entry, as a restore needs it: the trash folder (the
// folder holding files/ and info/), the name the entry got in files/ (its .trashinfo in info/
// is that name followed by ".trashinfo") and the entry's original absolute path, all as
// exact bytes.
struct TrashedEntry {
    QByteArray trashFolder;
    QByteArray storedName;
    QByteArray originalPath;

    bool isKnown() const { return !storedName.isEmpty(); }
    friend bool operator==(const TrashedEntry&, const TrashedEntry&) = default;
};
