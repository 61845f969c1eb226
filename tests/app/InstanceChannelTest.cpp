#include "app/InstanceChannel.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a second start, or anything else, sends to the channel.
void send(const QString& path, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(3000)) << socket.errorString().toStdString();
    socket.write(bytes);
    ASSERT_TRUE(socket.waitForBytesWritten(3000));
    socket.disconnectFromServer();
}

} // namespace

// The request of a second start reaches the running instance; nothing else sent to its
// socket does. A socket file left by an instance that ended does not stand in the way.
TEST(InstanceChannelTest, OnlyTheShowRequestIsAnswered)
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("channel")) +
                         QStringLiteral("/vantrel-brushwinder.socket");
    {
        const InstanceChannel ended(path);
        ASSERT_TRUE(ended.isListening());
    }
    QFile(path).open(QIODevice::WriteOnly); // left behind, as after a crash
    InstanceChannel channel(path);
    ASSERT_TRUE(channel.isListening());
    QSignalSpy requests(&channel, &InstanceChannel::showRequested);

    for (const QByteArray& other : {QByteArray("show"), QByteArray("show\nshow\n"),
                                    QByteArray("quit\n"), QByteArray(4096, 'x')})
        send(path, other);
    EXPECT_FALSE(requests.wait(300)) << "answered something else";

    EXPECT_TRUE(InstanceChannel::requestShow(path));
    ASSERT_TRUE(requests.wait(3000));
    EXPECT_EQ(requests.size(), 1);
}

TEST(InstanceChannelTest, WithNobodyListeningTheRequestFails)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("nobody"));
    EXPECT_FALSE(InstanceChannel::requestShow(folder + QStringLiteral("/none.socket")));
    EXPECT_FALSE(InstanceChannel::requestShow(QString()));
    EXPECT_FALSE(InstanceChannel(QString()).isListening());
}
