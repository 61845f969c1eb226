#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

// What sorting the rows of a result list by one column takes, copied out of the list so that
// another thread can sort while the list goes on changing: per row its key and, for names
// and paths, its name.
struct RowSortInput {
    struct Key {
        qint64 value = 0;
        quint32 row = 0;
        // Where the row's name starts in `names`: its length, then its bytes (the block stays
        // under 4 GiB up to 16 million names of the longest kind).
        quint32 name = 0;
    };
    std::vector<Key> keys; // one per row, in row order
    std::string names;     // only when sorting by names
    bool byName = false;   // rows of equal value compare their names as bytes
    bool descending = false;

    // Adds the row's name, at most 255 bytes, for its key to refer to.
    void addName(Key& key, const char* bytes, qsizetype size);
};

// The rows in sorted order: element i is the row to come i-th. Rows equal in all keep their
// order, whichever the direction.
std::vector<quint32> sortedRows(RowSortInput input);
