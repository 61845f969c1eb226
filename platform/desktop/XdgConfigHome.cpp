#include "platform/desktop/XdgConfigHome.h"

#include <QDir>

QString XdgConfigHome()
{
    // A relative XDG_CONFIG_HOME is invalid under the XDG base directory rules and ignored.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        return QDir::homePath() + QStringLiteral("/.config");
    return config;
}
