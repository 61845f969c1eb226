#pragma once

#include <QList>
#include <QMutex>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <memory>

// A D-Bus session bus of the test's own: a dbus-daemon with a configuration that starts no
// service, so no notification server of the machine is ever activated on it. Ends with the
// object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS; empty when dbus-daemon could not be started,
    // and why.
    QString address() const { return m_address; }
    QString whyNot() const { return m_whyNot; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_whyNot;
};

// A notification server (org.freedesktop.Notifications) on a bus, in a thread of its own so
// that it answers while the test waits for a process: it records each Notify call and
// answers with the notification's id, or, when it is silent, never answers.
class NotificationServer {
public:
    struct Call {
        uint id = 0;
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions; // key, label, key, label, ...
        QVariantMap hints;
    };
    enum class Answers { Always, Never };

    NotificationServer(const QString& busAddress, const QStringList& capabilities,
                       Answers answers = Answers::Always);
    ~NotificationServer();
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    // Whether it holds the name on the bus.
    bool isServing() const { return m_serving; }
    QList<Call> calls() const;
    // The user chooses the action `key` of the notification `id`.
    void chooseAction(uint id, const QString& key);

    // What the server object shares with it, under the lock.
    struct Record {
        QMutex lock;
        QList<Call> calls;
    };

private:
    QString m_connectionName;
    QThread m_thread;
    QObject* m_object = nullptr;
    std::shared_ptr<Record> m_record;
    bool m_serving = false;
};
