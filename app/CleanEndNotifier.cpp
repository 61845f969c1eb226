#include "app/CleanEndNotifier.h"

#include "engine/clean/CleanResult.h"
#include "engine/clean/CleanUndo.h"
#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"
#include "platform/notifications/DesktopNotifications.h"
#include "settings/CleanEndNotification.h"

namespace {

const QString OpenKey = QStringLiteral("open");
const QString RestoreKey = QStringLiteral("restore");
// What the servers invoke when the notification itself is clicked.
const QString DefaultKey = QStringLiteral("default");

bool restorable()
{
    try {
        return CleanUndo::canRestore(DataFiles::LastCleanTrashFile);
    } catch (const PlatformError&) {
        // A record that cannot be read has nothing to restore: no "Restore" is offered.
        return false;
    }
}

} // namespace

CleanEndNotifier::CleanEndNotifier(Actions actions, const QString& busName, QObject* parent)
    : QObject(parent)
    , m_actions(std::move(actions))
    , m_notifications(new DesktopNotifications(
          busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busName), this))
{
    connect(m_notifications, &DesktopNotifications::actionInvoked, this, &CleanEndNotifier::take);
}

CleanEndNotifier::~CleanEndNotifier() = default;

void CleanEndNotifier::cleanEnded(const CleanTally& tally)
{
    DesktopNotification notification = CleanEndNotification(tally);
    notification.actions = {{DefaultKey, tr("Open")}, {OpenKey, tr("Open")}};
    // Restore puts back the last clean that used the trash: only this one, if it did.
    if (tally.movedKiB > 0 && restorable())
        notification.actions.append({RestoreKey, tr("Restore")});
    m_notifications->send(notification);
}

void CleanEndNotifier::take(const QString& key)
{
    if (key == RestoreKey)
        m_actions.restore();
    else if (key == OpenKey || key == DefaultKey)
        m_actions.open();
}
