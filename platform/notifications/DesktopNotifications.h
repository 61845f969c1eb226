#pragma once

#include "platform/notifications/DesktopNotification.h"

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QList>
#include <QString>

#include <utility>

// Desktop notifications through the notification server on the session bus
// (org.freedesktop.Notifications). Without a session bus or a server nothing is shown and
// nothing fails; every call to the server has a bound, so a server that does not answer holds
// no one up. What is not shown, and why, is logged under "brushwinder.notifications".
class DesktopNotifications final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifications)

public:
    // The longest wait for the server's answer to one call.
    static constexpr int CallTimeoutMs = 5000;

    explicit DesktopNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);

    // For a process about to end: shows `notification` without its actions, as no one would
    // be there to take them, and waits for the server's answer. Returns why it was not shown;
    // empty when it was.
    static QString sendNow(const DesktopNotification& notification,
                           const QDBusConnection& bus = QDBusConnection::sessionBus());

    // For a process that stays: asks the server whether it shows actions, then shows
    // `notification`, with its actions where it does; nothing waits. The action the user
    // chooses comes back as actionInvoked.
    void send(const DesktopNotification& notification);

signals:
    void actionInvoked(const QString& key);

private slots:
    void takeAction(uint id, const QString& key);
    void forget(uint id);

private:
    void show(const DesktopNotification& notification, bool withActions);

    QDBusConnection m_bus;
    QSet<uint> m_shown; // this one's notifications with actions, while the server shows them
    int m_unanswered = 0; // notifications with actions whose id has not come yet
    QList<std::pair<uint, QString>> m_early; // actions that came before their id
};
