#pragma once

#include <QByteArray>
#include <QtGlobal>

// Which file-system entry something is: its device and inode numbers. Two paths name the
// same entry exactly when their identities are equal; a name reused for another file, or a
// folder swapped for a link, has another identity.
struct EntryIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    bool isKnown() const { return inode != 0; }
    friend bool operator==(const EntryIdentity&, const EntryIdentity&) = default;
};

// Where a scan found an entry, as a delete needs it to reach exactly that entry again: the
// root is opened by its path, every folder below it is opened relative to the previous one
// without following links, and the folder and the entry must still be the ones seen here.
struct ScannedEntry {
    QByteArray path;          // exact bytes, root included
    qsizetype rootLength = 0; // leading bytes of `path` that are the scan root, ending in '/'
    EntryIdentity folder;     // the folder holding the entry, as the scan saw it
    EntryIdentity entry;      // the entry itself, as the scan saw it
};
