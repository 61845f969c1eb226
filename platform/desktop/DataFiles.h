#pragma once

#include <QString>

// The bare names of the application's data files. DataFolder::file() turns a name into the
// path to open.
namespace DataFiles {

// General settings and the status of the last clean.
inline const QString SettingsFile = QStringLiteral("config.ini");
// The junk-file types; the application comes with a default list.
inline const QString ScanTypesFile = QStringLiteral("scandisk");
// The newest history rows, saved at Exit.
inline const QString HistoryFile = QStringLiteral("scanhistoryfile");
// Files and folders the user keeps: never listed again.
inline const QString KeepListFile = QStringLiteral("keeplist");
// What the last clean moved into the trash, for its undo.
inline const QString LastCleanTrashFile = QStringLiteral("lastcleantrash");
// The scan animation; installed with the executable and only ever read.
inline const QString ScanClipFile = QStringLiteral("scan.avi");
// Locked while a process changes the files above (DataFileLock); holds nothing.
inline const QString LockFile = QStringLiteral(".lock");

} // namespace DataFiles
