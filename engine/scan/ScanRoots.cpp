#include "engine/scan/ScanRoots.h"

#include "platform/desktop/Environment.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isNamed(const QString& name, const char* known)
{
    return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
}

// Where Linux keeps what the four folder names stand for on the original platform.
QString fallbackFor(const QString& name)
{
    if (isNamed(name, "userprofile"))
        return EnvironmentValue(QStringLiteral("HOME"));
    if (isNamed(name, "SystemRoot"))
        return QStringLiteral("/var");
    if (isNamed(name, "ProgramFiles"))
        return QStringLiteral("/opt");
    if (isNamed(name, "temp")) {
        const QString temporary = EnvironmentValue(QStringLiteral("TMPDIR"));
        return temporary.isEmpty() ? QStringLiteral("/tmp") : temporary;
    }
    return {};
}

// Why `value` is no place to look, empty when it is one. An unset HOME must never turn
// into "/" + something, nor a folder name into a path relative to wherever the process
// happens to run.
QString whyNotAPlace(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return isNamed(name, "userprofile") ? QStringLiteral("HOME is not set")
                                            : QStringLiteral("it is not set");
    if (!QDir::isAbsolutePath(value))
        return QStringLiteral("\"%1\" is not an absolute path").arg(value);
    if (QDir::cleanPath(value) == u'/' || QFileInfo(value).canonicalFilePath() == u'/')
        return QStringLiteral("\"%1\" is the whole system").arg(value);
    return {};
}

} // namespace

ResolvedRoot ResolveScanRoot(const QString& name)
{
    QString value = EnvironmentValue(name);
    if (value.isEmpty())
        value = fallbackFor(name);
    const QString why = whyNotAPlace(name, value);
    if (!why.isEmpty())
        return {QString(), QStringLiteral("The Quick Clean skips %1: %2").arg(name, why)};
    return {value + u'/', QString()};
}

const QStringList& QuickCleanVariables()
{
    static const QStringList variables{QStringLiteral("userprofile"), QStringLiteral("SystemRoot"),
                                       QStringLiteral("ProgramFiles"), QStringLiteral("temp")};
    return variables;
}

QuickCleanRoots ResolveQuickCleanRoots()
{
    QuickCleanRoots places;
    for (const QString& name : QuickCleanVariables()) {
        const ResolvedRoot resolved = ResolveScanRoot(name);
        if (resolved.root.isEmpty())
            places.skipped += resolved.whySkipped;
        else
            places.roots += resolved.root;
    }
    return places;
}
