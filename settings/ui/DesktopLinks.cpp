/*
 * Thin calls to the desktop: the autostart entry is written or removed, and targets are opened by
 * URL.
 */
#include "settings/ui/DesktopLinks.h"

#include "platform/desktop/AutostartEntry.h"
#include "platform/desktop/DataFiles.h"
#include "settings/ConfigFile.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinks::SetAutostart(const QString& name, const QString& executable, bool on) const
{
    if (on)
        AutostartEntry::write(name, executable);
    else
        AutostartEntry::remove(name);
}

void DesktopLinks::StartupAutostart(const QString& name, const QString& executable) const
{
    ConfigFile::GeneralSettings settings;
    ConfigFile().LoadGeneralSettings(DataFiles::SettingsFile, settings);
    if (settings.startup)
        SetAutostart(name, executable, true);
}

void DesktopLinks::ShellOpen(const QString& target) const
{
    // A leading slash marks a local path, so in "/tmp/a#b.txt" the "#" stays part of the name
    // instead of starting a URL fragment.
    const QUrl url = target.startsWith(u'/') ? QUrl::fromLocalFile(target) : QUrl(target);
    QDesktopServices::openUrl(url);
}
