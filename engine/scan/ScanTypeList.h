#pragma once

#include "engine/scan/ScanType.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The junk-file type list "scandisk": one record per line, four fields joined by "&":
// enabled flag, include filter, description, default flag (ScanType).

// Splits a line at its separators into exactly `count` fields. Nothing is trimmed; fields the
// line does not reach are empty, and the text after the last field's separator, separators
// included, stays in the last field, so no text of the line is lost.
QStringList splitRecord(const QString& line, QChar separator, int count);

// True exactly for the text "1".
bool FlagFromText(const QString& text);
QString FlagToText(bool flag);

// The records of the data file of that name, in file order, for the list the user edits: a
// record whose filter matches every name (MatchesEveryName) comes disabled. None when the
// file does not exist; throws PlatformError when it exists but cannot be read.
std::optional<QList<ScanType>> LoadScanTypes(const QString& fileName);

// The records of a type list that a scan reads, in file order: the enabled types it uses,
// the filters of the enabled ones it skips because they match every name (MatchesEveryName),
// and the types left off, which a scan needs to leave alone what they name more exactly. The
// window's scan and the command line both scan with `usable`.
struct ScanPatterns {
    QList<ScanType> usable;
    QStringList skipped;
    QList<ScanType> off; // the records left off, which a scan does not list
};

// Those of the data file of that name; none when it does not exist.
// Read afresh at every call, so a file edited meanwhile counts as it is now. Throws
// PlatformError when it exists but cannot be read.
ScanPatterns ReadEnabledPatterns(const QString& fileName);

// Whether the junk-file type list of that data file enables a pattern that matches every
// name, which a scan skips (ReadEnabledPatterns). False when the file is missing.
bool EnablesMatchAllType(const QString& fileName);

// Writes every type, in order, as a record to the data file of that name, under the data
// folder's lock (DataFileLock). An empty list leaves the file as it is. Throws PlatformError
// naming the file when it cannot be written; the old file is then whole.
void SaveScanTypes(const QList<ScanType>& types, const QString& fileName);
