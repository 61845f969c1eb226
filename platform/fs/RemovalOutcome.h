#pragma once

#include "platform/fs/TrashedEntry.h"

#include <QString>

#include <utility>

// What became of one entry a removal or a move into the trash acted on: gone from where it
// was, or still there and why; for a move into the trash, where the trash keeps it.
struct RemovalOutcome {
    RemovalOutcome() = default;
    RemovalOutcome(bool removed, QString reason)
        : removed(removed)
        , reason(std::move(reason))
    {}
    // Moved into the trash, which keeps it as `trashed` says.
    static RemovalOutcome intoTrash(TrashedEntry trashed)
    {
        RemovalOutcome outcome(true, {});
        outcome.toTrash = true;
        outcome.trashed = std::move(trashed);
        return outcome;
    }

    bool removed = false;
    QString reason; // why not, when not removed
    // Removed into the trash, itself or with the folder that held it, rather than for good.
    bool toTrash = false;
    // Where the trash keeps it, when this entry itself was moved there.
    TrashedEntry trashed;

    bool movedToTrash() const { return removed && toTrash; }
};
