#pragma once

#include "engine/results/FolderTable.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// A group of found entries of one kind: the entries of one type, or of one application's
// cache home.
struct EntryGroup {
    int pattern = 0;              // the type, an index into the scan's patterns
    QString application;          // for the cache homes: whose cache the entries are
    std::vector<quint32> entries; // their places in the list, in list order
    qint64 bytes = 0;
};

// A group's name: its type's; a cache home's group is named by its application alone, as
// the type's description is the same for all of them.
QString groupTitle(const QString& typeName, const QString& application);

// Sorts found entries into groups as they come: one group per type, and for the type that
// lists the cache homes one per application. The application is the first folder below
// $XDG_CACHE_HOME, or the Flatpak ID of ~/.var/app/ID/cache, or the Snap name of
// ~/snap/NAME/common/.cache. The window's grouped list and the command line's summary both
// group here. Home and cache home are read once, at construction.
class EntryGrouper final {
public:
    EntryGrouper();

    // Puts the entry at place `at` of the list in its group (a new one when it is the first of
    // its kind) and returns the group's index. `byApplication`: the type lists cache homes.
    quint32 add(quint32 at, int pattern, bool byApplication, const FolderTable& folders,
                FolderTable::Index folder, QByteArrayView name, qint64 size);
    // The index of the entry's group, a new empty one at the end when there is none yet.
    quint32 groupOf(int pattern, bool byApplication, const FolderTable& folders,
                    FolderTable::Index folder, QByteArrayView name);

    const std::vector<EntryGroup>& groups() const { return m_groups; }
    std::vector<EntryGroup>& groups() { return m_groups; }
    // The groups' indices, largest first; groups of equal size in the order they came.
    std::vector<quint32> largestFirst() const;

    // The application whose cache home holds `path` (empty when none does, or when the path is
    // the cache home itself).
    static QString applicationOf(QByteArrayView path, QByteArrayView home,
                                 QByteArrayView cacheHome);

private:
    QString applicationOf(const FolderTable& folders, FolderTable::Index folder,
                          QByteArrayView name);

    QByteArray m_home;
    QByteArray m_cacheHome;
    std::vector<EntryGroup> m_groups;
    QHash<std::pair<int, QString>, quint32> m_byKey;
    // Per folder, the application of the entries in it; empty for a cache home itself, whose
    // entries are each an application's.
    QHash<FolderTable::Index, QString> m_folderApplication;
};
