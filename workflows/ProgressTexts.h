#pragma once

#include <QString>

// The texts that say how far a scan or a delete has come, numbers as the locale writes them
// and sizes as EntryTexts::sizeText gives them.
namespace ProgressTexts {

// "12,345 folders, 1,024 found, 71.6 MiB": the folders a scan walked, the entries it found
// and their size.
QString scanText(quint64 folders, qint64 found, qint64 bytes);

// "1,024 of 4,096 entries, 12.0 MiB of 71.6 MiB": the entries a delete has handled and
// their size, against all it takes.
QString deleteText(qint64 done, qint64 total, qint64 doneBytes, qint64 totalBytes);

} // namespace ProgressTexts
