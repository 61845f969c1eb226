#pragma once

#include "engine/results/NameStore.h"

#include <QtGlobal>

#include <vector>

// What sorting the rows of a result list by one column takes, so that another thread can
// sort while the list goes on changing: per row its key and, for names and paths, where its
// name is in the blocks of names, which the input holds on to.
struct RowSortInput {
    struct Key {
        qint64 value = 0;
        quint64 nameStart = 0;
        quint32 row = 0;
        quint16 nameLength = 0;
    };
    std::vector<Key> keys;   // one per row, in row order
    NameStore::Blocks names; // only when sorting by names
    bool byName = false;     // rows of equal value compare their names as bytes
    bool descending = false;
};

// The rows in sorted order: element i is the row to come i-th. Rows equal in all keep their
// order, whichever the direction.
std::vector<quint32> sortedRows(RowSortInput input);

// The other way round: element r is where row r comes in `order`.
std::vector<quint32> newPlaces(const std::vector<quint32>& order);
