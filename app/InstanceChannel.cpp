#include "app/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QByteArray ShowRequest = QByteArrayLiteral("show\n");
// A request to a living instance takes a few milliseconds; one that answers nothing for this
// long is taken as gone.
constexpr int RequestTimeoutMs = 3000;

} // namespace

InstanceChannel::InstanceChannel(const QString& path, QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    if (path.isEmpty())
        return;
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket the window works as before; a second start then only ends.
    if (m_server->listen(path))
        connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnections);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::isListening() const
{
    return m_server->isListening();
}

void InstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void InstanceChannel::readRequest(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < ShowRequest.size())
        return; // the rest of the request is still on its way
    const QByteArray request = socket->readAll();
    // One request per connection, and only that one.
    socket->disconnectFromServer();
    if (request == ShowRequest)
        emit showRequested();
}

bool InstanceChannel::requestShow(const QString& path)
{
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(RequestTimeoutMs))
        return false;
    socket.write(ShowRequest);
    const bool sent = socket.waitForBytesWritten(RequestTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
