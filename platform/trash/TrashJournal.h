#pragma once

#include <QString>

struct TrashedEntry;

// A record of what moves into the trash, written ahead of each move: the entry is named with
// the place the trash will keep it before it leaves its folder, so that no entry lies in the
// trash without the record naming it, whenever the process ends.
class TrashJournal {
public:
    virtual ~TrashJournal() = default;

    // Records where `entry` is about to be kept; returns why it cannot, empty when it is
    // recorded. An entry that cannot be recorded does not move.
    virtual QString add(const TrashedEntry& entry) = 0;
    // Takes back the last add(): that move did not happen.
    virtual void takeBack() = 0;
};
