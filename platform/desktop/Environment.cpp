/*
 * Looks a variable up in one pass over the environment: the first match in any case is kept until
 * an exact spelling replaces it and ends the loop.
 */
#include "platform/desktop/Environment.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

QString EnvironmentValue(const QString& name)
{
    const QByteArray wanted = name.toLocal8Bit();
    QByteArray found;
    bool foundAny = false;
    bool foundExactly = false;
    for (char** entry = environ; *entry && !foundExactly; ++entry) {
        const QByteArray variable(*entry);
        const qsizetype equals = variable.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray variableName = variable.left(equals);
        if (variableName.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        foundExactly = variableName == wanted;
        // With Path=a before PATH=b, "PATH" gives b and "path" gives a.
        if (foundExactly || !foundAny)
            found = variable.mid(equals + 1);
        foundAny = true;
    }
    return QFile::decodeName(found);
}
