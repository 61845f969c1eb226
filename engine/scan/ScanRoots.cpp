#include "engine/scan/ScanRoots.h"

#include "platform/desktop/Environment.h"

#include <QCoreApplication>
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

// The folder a variable stands for, as a person calls it.
QString shownName(const QString& name)
{
    if (isNamed(name, "userprofile"))
        return QCoreApplication::translate("ScanRoots", "the home folder");
    if (isNamed(name, "SystemRoot"))
        return QCoreApplication::translate("ScanRoots", "the system folder");
    if (isNamed(name, "ProgramFiles"))
        return QCoreApplication::translate("ScanRoots", "the programs folder");
    if (isNamed(name, "temp"))
        return QCoreApplication::translate("ScanRoots", "the temporary folder");
    return name;
}

// Why `value` is no place to look, empty when it is one. An unset HOME must never turn
// into "/" + something, nor a folder name into a path relative to wherever the process
// happens to run.
QString whyNotAPlace(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return isNamed(name, "userprofile")
                   ? QCoreApplication::translate("ScanRoots", "HOME is not set")
                   : QCoreApplication::translate("ScanRoots", "it is not set");
    if (!QDir::isAbsolutePath(value))
        return QCoreApplication::translate("ScanRoots", "\"%1\" is not an absolute path")
            .arg(value);
    if (QDir::cleanPath(value) == u'/' || QFileInfo(value).canonicalFilePath() == u'/')
        return QCoreApplication::translate("ScanRoots", "\"%1\" is the whole system").arg(value);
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
        return {QString(), QCoreApplication::translate("ScanRoots", "The Quick Clean skips %1: %2")
                               .arg(shownName(name), why)};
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
