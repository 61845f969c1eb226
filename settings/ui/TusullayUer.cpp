/*
 * Writes or removes the autostart entry and opens paths or addresses with the desktop's handler.
 */
#include "settings/ui/TusullayUer.h"

#include "platform/AutostartEntry.h"
#include "platform/DataFiles.h"
#include "settings/TwriteH.h"

#include <QDesktopServices>
#include <QUrl>

void TusullayUer::SetAutostart(const QString& name, const QString& executable, bool on) const
{
    if (on)
        AutostartEntry::write(name, executable);
    else
        AutostartEntry::remove(name);
}

void TusullayUer::StartupAutostart(const QString& name, const QString& executable) const
{
    // Reads the setting from disk; when it is off, an existing entry is left alone.
    TwriteH::GeneralSettings settings;
    TwriteH().LoadGeneralSettings(DataFiles::SettingsFile, settings);
    if (settings.startup)
        SetAutostart(name, executable, true);
}

void TusullayUer::ShellOpen(const QString& target) const
{
    // An absolute path is converted as a file, so "#" or "%" in its name is not parsed as URL
    // syntax.
    const QUrl url = target.startsWith(u'/') ? QUrl::fromLocalFile(target) : QUrl(target);
    QDesktopServices::openUrl(url);
}
