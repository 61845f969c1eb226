/*
 * Builds a desktop entry as text and saves it under the user's configuration folder, or deletes
 * it. Writing and removing both derive the file from the application name through path(), so both
 * must be given the same name to meet the same entry. The executable passes through two layers of
 * escaping, first as an Exec argument and then as a string value.
 */
#include "platform/desktop/AutostartEntry.h"

#include "platform/desktop/XdgFolders.h"
#include "platform/error/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace AutostartEntry {

QString folder()
{
    return XdgFolders::configHome() + QStringLiteral("/autostart");
}

namespace {

// "Vantrel Brushwinder" -> "vantrel-brushwinder": the name of the entry and of the icon.
QString baseName(const QString& applicationName)
{
    // Applied after toLower(), as a capital would otherwise count as a foreign character and
    // become a dash. A run of foreign characters, slashes included, gives a single dash, so
    // different names can share an entry: "A & B" and "a b" both give a-b.
    static const QRegularExpression other(QStringLiteral("[^a-z0-9_.-]+"));
    return applicationName.toLower().replace(other, QStringLiteral("-"));
}

} // namespace

QString path(const QString& applicationName)
{
    return folder() + u'/' + baseName(applicationName) + QStringLiteral(".desktop");
}

QString quoteExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

QString escapeValue(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void write(const QString& applicationName, const QString& executable)
{
    if (!QDir().mkpath(folder()))
        return;
    const QString entryPath = path(applicationName);
    // The order of the two layers matters for Exec: /opt/a$b is first quoted to "/opt/a\$b", then
    // its backslash is doubled, giving "/opt/a\\$b" in the file. A reader undoes them in the
    // opposite order.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=") +
                          escapeValue(applicationName) + QStringLiteral("\nExec=") +
                          escapeValue(quoteExecArgument(executable)) + QStringLiteral("\nIcon=") +
                          baseName(applicationName) +
                          QStringLiteral("\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n");
    QSaveFile file(entryPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit())
        throw PlatformError(QStringLiteral("Cannot write the autostart entry %1: %2")
                                .arg(QDir::toNativeSeparators(entryPath), file.errorString()));
}

void remove(const QString& applicationName)
{
    QFile::remove(path(applicationName));
}

} // namespace AutostartEntry
