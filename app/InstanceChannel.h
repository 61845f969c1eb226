#pragma once

#include <QObject>

class QLocalServer;
class QLocalSocket;

// How a second start reaches the running instance: the running one listens on a local socket
// in a private folder (SingleInstanceLock::requestSocketPath), and a second start, which
// found the single-instance lock taken, asks it there to show its window. The lock alone
// decides which process runs; the socket carries only that one request, and anything else
// sent to it is ignored. Only this user can reach the private folder, so nothing more is
// checked.
class InstanceChannel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstanceChannel)

public:
    // Listens at `path` (nothing when it is empty). Called while holding the lock, so a socket
    // found there was left by an instance that has ended.
    explicit InstanceChannel(const QString& path, QObject* parent = nullptr);
    ~InstanceChannel() override;

    bool isListening() const;

    // The second start's side: asks the instance listening at `path` to show its window.
    // Returns whether the request was handed over.
    static bool requestShow(const QString& path);

signals:
    void showRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QLocalServer* m_server;
};
