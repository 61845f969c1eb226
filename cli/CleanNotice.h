#pragma once

struct CleanTally;

// clean --notify: a desktop notification of what the clean freed and what it moved to the
// trash. One that cannot be shown (no session bus, no notification server) is said on
// standard error and changes nothing else.
void NotifyCleanEnded(const CleanTally& tally);
