/*
 * Decodes a match's exact path bytes into text, for showing only.
 */
#include "engine/results/ScanReport.h"

#include <QFile>

QString ScanReport::fileName() const
{
    return QFile::decodeName(Entry.name);
}

QString ScanReport::directory() const
{
    return QFile::decodeName(Folders->path(Entry.folder));
}
