#include "cli/CleanNotice.h"

#include "platform/notifications/DesktopNotifications.h"
#include "settings/CleanEndNotification.h"

#include <cstdio>

// Without actions: the clean ends right after, often a scheduled one whose service must not
// wait for a click, and an action chosen once it has ended would reach no one.
void NotifyCleanEnded(const CleanTally& tally)
{
    const QString why = DesktopNotifications::sendNow(CleanEndNotification(tally));
    if (!why.isEmpty())
        std::fprintf(stderr, "brushwinder: no notification shown: %s\n",
                     why.toLocal8Bit().constData());
}
