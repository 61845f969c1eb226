#pragma once

#include <QString>

// Patterns that match every file name. A scan with one of them enabled would list every
// file of its roots, all ticked, one click from Delete, so the type list refuses them and
// lists an existing one unticked.

// True for a pattern made only of "*" and "?" with at least one "*", alone or followed by
// ".*": "*", "**", "*?", "?*", "*.*"; and a location type made only of such parts after its
// "~/" or "/" ("~/*", "/*/*").
bool MatchesEveryName(const QString& pattern);
