#pragma once

#include "platform/notifications/DesktopNotification.h"

struct CleanTally;

// The desktop notification of a clean that ended out of sight (a scheduled clean, a clean
// while the window is hidden in the tray), from the application: what the clean freed for
// good and what it moved to the trash. The actions are for whoever stays to take them.
DesktopNotification CleanEndNotification(const CleanTally& tally);
