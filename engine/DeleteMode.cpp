#include "engine/DeleteMode.h"

#include "platform/DataFolder.h"
#include "platform/IniFile.h"

bool ReadDeleteMode(const QString& fileName)
{
    return IniFile(DataFolder::file(fileName))
        .readFlag(QStringLiteral("General"), QStringLiteral("delete"), true);
}
