#pragma once

#include "platform/ScannedEntry.h"

#include <QByteArray>

// Fixture files seen as a scan sees them, and removed again, by their exact bytes (names
// that are not valid UTF-8 would not survive a QString).
namespace FixtureEntries {

// The entry at `path` as a scan from the root made of its first `rootLength` bytes would
// report it now: the identities of its folder and of the entry itself (a link not followed).
// Unknown identities when it does not exist.
ScannedEntry scannedEntryOf(const QByteArray& path, qsizetype rootLength);

// A file at `path` holding `content`, its folders made as needed; returns the path.
QByteArray makeFile(const QByteArray& path, const QByteArray& content = "junk");

// Whether an entry is at `path` (a link counts as itself).
bool exists(const QByteArray& path);

// Removes a fixture folder with everything in it, never following a link.
void removeTree(const QByteArray& path);

} // namespace FixtureEntries
