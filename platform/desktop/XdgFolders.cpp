/*
 * Works out the user's base folders from the environment, with one shared rule for what counts as
 * usable: absoluteValue() gives an empty string for a value that is unset, empty or relative. The
 * three folders with a default go through resolve(), which tries their own variable, then HOME,
 * then throws; home() throws as well, while runtimeDir() hands the empty string to its caller.
 */
#include "platform/desktop/XdgFolders.h"

#include "platform/error/PlatformError.h"

#include <QDir>
#include <QFile>

namespace {

// The value of the variable when it is an absolute path, without a final "/".
QString absoluteValue(const char* variable)
{
    // Tested and trimmed as raw bytes, decoded last: "/home/user//" becomes "/home/user", while
    // "/" keeps its only slash because of the size check.
    QByteArray value = qgetenv(variable);
    if (!value.startsWith('/'))
        return {};
    while (value.size() > 1 && value.endsWith('/'))
        value.chop(1);
    return QFile::decodeName(value);
}

// `variable` when set to an absolute path, else `underHome` below $HOME. `folder` names
// the folder in the refusal.
QString resolve(const char* variable, const char* underHome, const char* folder)
{
    if (const QString value = absoluteValue(variable); !value.isEmpty())
        return value;
    if (const QString home = absoluteValue("HOME"); !home.isEmpty())
        return home + QLatin1StringView(underHome);
    QString why;
    if (!qEnvironmentVariableIsSet("HOME"))
        why = QStringLiteral("HOME is not set");
    else if (qEnvironmentVariableIsEmpty("HOME"))
        why = QStringLiteral("HOME is empty");
    else
        why = QStringLiteral("HOME \"%1\" is not an absolute path")
                  .arg(QFile::decodeName(qgetenv("HOME")));
    throw PlatformError(QStringLiteral("%1: cannot find the %2 (set %3 or HOME)")
                            .arg(why, QLatin1StringView(folder), QLatin1StringView(variable)));
}

} // namespace

namespace XdgFolders {

QString configHome()
{
    return resolve("XDG_CONFIG_HOME", "/.config", "configuration folder");
}

QString dataHome()
{
    return resolve("XDG_DATA_HOME", "/.local/share", "data folder");
}

QString cacheHome()
{
    return resolve("XDG_CACHE_HOME", "/.cache", "cache folder");
}

QString home()
{
    const QString home = absoluteValue("HOME");
    // cleanPath() also catches other spellings of the root, such as "/.", which absoluteValue()
    // lets through; it serves the test only, and the path is returned uncleaned.
    if (home.isEmpty() || QDir::cleanPath(home) == u'/')
        throw PlatformError(QStringLiteral("HOME \"%1\" names no home folder")
                                .arg(QFile::decodeName(qgetenv("HOME"))));
    return home;
}

QString runtimeDir()
{
    return absoluteValue("XDG_RUNTIME_DIR");
}

} // namespace XdgFolders
