/*
 * Runs a dbus-daemon of its own and, on a bus, a notification service that records what it is
 * sent. The bus constructor writes a configuration, starts the daemon and reads the address it
 * prints; a server then connects to a given address and registers its object from a worker thread.
 * Incoming calls append to a record that the test reads under the same mutex. The server's
 * constructor and destructor block on that thread, so both must run outside it.
 */
#include "tests/support/NotificationServer.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QFile>
#include <QMetaObject>
#include <QStandardPaths>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// Bounds each single wait for output, not the whole start, and also how long the daemon may take
// to end before it is killed.
constexpr int StartTimeoutMs = 10000;

} // namespace

// The object on the bus. Its slots are the server's methods; its signals go out as the
// server's signals.
class NotificationObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationObject(const QStringList& capabilities, bool answers,
                       std::shared_ptr<NotificationServer::Record> record)
        : m_capabilities(capabilities)
        , m_answers(answers)
        , m_record(std::move(record))
    {}

public slots:
    QStringList GetCapabilities() { return m_capabilities; }

    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(expireTimeout)
        const QMutexLocker locker(&m_record->lock);
        // Derived from the list's length, so it must be taken before the append: with two calls
        // recorded, the third gets 3. A call that asks to replace a notification gets a new id as
        // well.
        const uint id = uint(m_record->calls.size()) + 1;
        m_record->calls.append({id, appName, icon, summary, body, actions, hints});
        // A delayed reply makes Qt D-Bus drop the returned id, so the caller waits until its own
        // timeout; the call is recorded all the same.
        if (!m_answers)
            setDelayedReply(true); // and no reply ever comes
        return id;
    }

    // Reason 3 is the specification's code for a notification closed by this very call. The id is
    // not looked up, so an unknown one is reported closed too.
    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList m_capabilities;
    bool m_answers;
    std::shared_ptr<NotificationServer::Record> m_record;
};

PrivateSessionBus::PrivateSessionBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_whyNot = QStringLiteral("dbus-daemon is missing (Debian package dbus-daemon)");
        return;
    }
    const QString config = m_folder.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_whyNot = file.errorString();
        return;
    }
    // No <servicedir>: nothing is started on demand.
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:dir=" +
               QFile::encodeName(m_folder.path()) +
               "</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n");
    file.close();
    m_daemon.setStandardInputFile(QProcess::nullDevice());
    // The bus ends with the test, also when the test is killed.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    // The address may arrive in pieces, so waiting goes on until a whole line is there. It also
    // ends when a wait times out or the daemon exits, which normally leaves the address empty and
    // the reason set below.
    while (m_daemon.waitForReadyRead(StartTimeoutMs) && !m_daemon.canReadLine()) {
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_whyNot = QStringLiteral("dbus-daemon did not start: ") +
                   QString::fromLocal8Bit(m_daemon.readAllStandardError());
}

PrivateSessionBus::~PrivateSessionBus()
{
    // The daemon has ended before the members are destroyed, so its folder, which holds the
    // socket, is removed after it. The last wait also reaps a killed daemon.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(StartTimeoutMs))
            m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

NotificationServer::NotificationServer(const QString& busAddress,
                                       const QStringList& capabilities, Answers answers)
    : m_connectionName(QStringLiteral("notification-server-") + QUuid::createUuid().toString())
    , m_record(std::make_shared<Record>())
{
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    // Without a connection the object stays null and the thread is never started; the destructor
    // copes with both.
    if (!bus.isConnected())
        return;
    m_object = new NotificationObject(capabilities, answers == Answers::Always, m_record);
    m_object->moveToThread(&m_thread);
    // The object belongs to the worker thread, so it is deleted there as the thread finishes, not
    // by the destructor.
    QObject::connect(&m_thread, &QThread::finished, m_object, &QObject::deleteLater);
    m_thread.start();
    // Registered from the object's own thread, where Qt D-Bus gives it its helpers.
    QMetaObject::invokeMethod(
        m_object,
        [this, &bus] {
            // The object goes up before the name is claimed, so a client that sees the name finds
            // the object. The local connection can be captured by reference because the caller
            // blocks until this has run.
            m_serving = bus.registerObject(Path, m_object,
                                           QDBusConnection::ExportAllSlots |
                                               QDBusConnection::ExportAllSignals) &&
                        bus.registerService(Service);
        },
        Qt::BlockingQueuedConnection);
}

NotificationServer::~NotificationServer()
{
    if (m_object) {
        QMetaObject::invokeMethod(
            m_object,
            [this] {
                // Finds the open connection again by its name. This has to happen while the thread
                // still runs its event loop, hence before quit.
                QDBusConnection bus(m_connectionName);
                bus.unregisterService(Service);
                bus.unregisterObject(Path);
            },
            Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QList<NotificationServer::Call> NotificationServer::calls() const
{
    const QMutexLocker locker(&m_record->lock);
    // The copy is made while the lock is held, so the caller can go through it while further calls
    // come in.
    return m_record->calls;
}

void NotificationServer::chooseAction(uint id, const QString& key)
{
    auto* object = static_cast<NotificationObject*>(m_object);
    // Queued to the object's thread: this returns without waiting for the signal to go out.
    QMetaObject::invokeMethod(object, [object, id, key] { emit object->ActionInvoked(id, key); });
}

#include "NotificationServer.moc"
