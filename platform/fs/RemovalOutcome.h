#pragma once

#include <QString>

// What became of one entry a removal or a move into the trash acted on: gone from where it
// was, or still there and why.
struct RemovalOutcome {
    bool removed = false;
    QString reason; // why not, when not removed
};
