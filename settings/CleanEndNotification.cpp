#include "settings/CleanEndNotification.h"

#include "engine/clean/CleanResult.h"
#include "Product.h"
#include "settings/CleanTotalsText.h"

#include <QCoreApplication>

DesktopNotification CleanEndNotification(const CleanTally& tally)
{
    DesktopNotification notification;
    notification.appName = Product::title();
    // The names the install gives the icon and the desktop entry.
    notification.icon = QStringLiteral("vantrel-brushwinder");
    notification.desktopEntry = QStringLiteral("io.github.vantrel.Brushwinder");
    notification.summary = QCoreApplication::translate("CleanEndNotification", "Clean completed");
    // "3.0 KiB freed, 22.0 MiB moved to the trash." as a sentence of its own.
    QString body = CleanTotalsText::splitText(tally.freedKiB * 1024, tally.movedKiB * 1024);
    body[0] = body[0].toUpper();
    notification.body = body + u'.';
    return notification;
}
