#include "platform/notifications/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(notificationsLog, "brushwinder.notifications", QtWarningMsg)

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

QDBusMessage notifyCall(const DesktopNotification& notification, bool withActions)
{
    QStringList actions;
    if (withActions) {
        for (const DesktopNotification::Action& action : notification.actions)
            actions << action.key << action.label;
    }
    QVariantMap hints;
    if (!notification.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), notification.desktopEntry);
    QDBusMessage message = call(QStringLiteral("Notify"));
    // replaces_id 0: a new notification; expire_timeout -1: as long as the server chooses.
    message << notification.appName << 0u << notification.icon << notification.summary
            << notification.body << actions << hints << -1;
    return message;
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    // From whichever connection sends them: filtered by the server's name, they would be
    // lost while the bus has not told this one the name's new owner (a server started after
    // the window, or activated by the first notification). The ids tell this one's apart.
    // Without a bus there is nothing to listen to, and send() says so when it is used.
    m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(takeAction(uint, QString)));
    m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(forget(uint)));
}

QString DesktopNotifications::sendNow(const DesktopNotification& notification,
                                      const QDBusConnection& bus)
{
    QString why;
    if (!bus.isConnected()) {
        why = bus.lastError().message();
        if (why.isEmpty())
            why = QStringLiteral("no session bus");
    } else {
        const QDBusMessage reply =
            bus.call(notifyCall(notification, false), QDBus::Block, CallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            why = reply.errorMessage();
    }
    if (!why.isEmpty())
        qCInfo(notificationsLog) << "notification not shown:" << why;
    return why;
}

void DesktopNotifications::send(const DesktopNotification& notification)
{
    if (notification.actions.isEmpty()) {
        show(notification, false);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(call(QStringLiteral("GetCapabilities")), CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *answered;
                if (capabilities.isError()) {
                    qCInfo(notificationsLog)
                        << "notification not shown:" << capabilities.error().message();
                    return;
                }
                show(notification, capabilities.value().contains(QStringLiteral("actions")));
            });
}

void DesktopNotifications::show(const DesktopNotification& notification, bool withActions)
{
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(notifyCall(notification, withActions), CallTimeoutMs), this);
    m_unanswered += withActions;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, withActions](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<uint> id = *answered;
                if (id.isError())
                    qCInfo(notificationsLog) << "notification not shown:" << id.error().message();
                if (!withActions)
                    return;
                --m_unanswered;
                const QList<std::pair<uint, QString>> early = std::exchange(m_early, {});
                if (!id.isError())
                    m_shown.insert(id.value());
                for (const auto& [actionId, key] : early)
                    takeAction(actionId, key);
            });
}

// The server tells every client of every notification's actions: only this one's count. An
// action may come in before the answer that gives its notification's id, as the two reach
// this thread by different ways: it waits for the answers outstanding.
void DesktopNotifications::takeAction(uint id, const QString& key)
{
    if (m_shown.contains(id))
        emit actionInvoked(key);
    else if (m_unanswered > 0)
        m_early.append({id, key});
}

void DesktopNotifications::forget(uint id)
{
    m_shown.remove(id);
}
