#include "platform/desktop/SingleInstanceLock.h"

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Sets XDG_RUNTIME_DIR for the life of the object.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QByteArray& value)
        : m_saved(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (value.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_saved); }

private:
    QByteArray m_saved;
};

QString uniqueName()
{
    static int count = 0;
    return QStringLiteral("Halvorquintbloom-test-%1-%2").arg(::getpid()).arg(++count);
}

} // namespace

TEST(SingleInstanceLock, OneHolderAtATime)
{
    TestEnvironment::root();
    const QString name = uniqueName();
    {
        const SingleInstanceLock first(name);
        EXPECT_FALSE(first.heldElsewhere());
        EXPECT_TRUE(SingleInstanceLock(name).heldElsewhere());
        EXPECT_FALSE(SingleInstanceLock(uniqueName()).heldElsewhere());
    }
    // The holder is gone: the next start is a first one again.
    EXPECT_FALSE(SingleInstanceLock(name).heldElsewhere());
}

TEST(SingleInstanceLock, LivesInThePrivateRuntimeFolderElseInAPerUserTemporaryFile)
{
    const QString runtime = TestEnvironment::root() + QStringLiteral("/runtime");
    const QString open = TestEnvironment::makeFolder(QStringLiteral("open-runtime"));
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
    const QString temporary =
        QDir::tempPath() + QStringLiteral("/Halvorquintbloom-") + QString::number(::getuid());
    const struct {
        QByteArray runtimeFolder;
        QString lockFile;
    } cases[] = {
        {QFile::encodeName(runtime), runtime + QStringLiteral("/Halvorquintbloom")},
        {QByteArray(), temporary},
        {QFile::encodeName(open), temporary},                              // others may enter it
        {QFile::encodeName(runtime + QStringLiteral("/none")), temporary}, // missing
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.runtimeFolder.constData());
        const RuntimeFolder folder(testCase.runtimeFolder);
        EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("Halvorquintbloom")),
                  testCase.lockFile);
    }
}

TEST(SingleInstanceLock, ALinkPlantedInTheTemporaryFolderIsNotFollowed)
{
    const RuntimeFolder folder(QByteArray{});
    const QString name = uniqueName();
    const QString lockFile = SingleInstanceLock::lockFilePath(name);
    const QString target =
        TestEnvironment::makeFolder(QStringLiteral("victim")) + QStringLiteral("/file");
    ASSERT_TRUE(QFile::link(target, lockFile));

    const SingleInstanceLock lock(name);
    EXPECT_FALSE(lock.heldElsewhere()); // the application still starts
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(lockFile).isSymLink());
    QFile::remove(lockFile);
}

// The second start's request goes where only this user reaches: beside the lock in the
// private runtime folder, else into a private folder of its own in the temporary folder,
// which it makes, and never into a link or an open folder found there under that name.
TEST(SingleInstanceLock, TheRequestSocketLivesInAPrivateFolder)
{
    const QString runtime = TestEnvironment::root() + QStringLiteral("/runtime");
    {
        const RuntimeFolder folder(QFile::encodeName(runtime));
        EXPECT_EQ(SingleInstanceLock::requestSocketPath(QStringLiteral("Halvorquintbloom")),
                  runtime + QStringLiteral("/Halvorquintbloom.socket"));
    }

    const RuntimeFolder folder(QByteArray{});
    const auto ownFolder = [](const QString& name) -> QString {
        return QDir::tempPath() + u'/' + name + u'-' + QString::number(::getuid()) +
               QStringLiteral(".d");
    };
    const QString name = uniqueName();
    EXPECT_EQ(SingleInstanceLock::requestSocketPath(name),
              ownFolder(name) + QStringLiteral("/socket"));
    const QFileInfo made(ownFolder(name));
    EXPECT_TRUE(made.isDir() && !made.isSymLink());
    EXPECT_EQ(made.permissions() & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(SingleInstanceLock::requestSocketPath(name),
              ownFolder(name) + QStringLiteral("/socket"))
        << "the folder made before is taken again";
    QDir(ownFolder(name)).removeRecursively();

    const QString planted = uniqueName();
    ASSERT_TRUE(
        QFile::link(TestEnvironment::makeFolder(QStringLiteral("elsewhere")), ownFolder(planted)));
    EXPECT_EQ(SingleInstanceLock::requestSocketPath(planted), QString()) << "a link";
    QFile::remove(ownFolder(planted));

    const QString open = uniqueName();
    ASSERT_TRUE(QDir().mkdir(ownFolder(open)));
    QFile::setPermissions(ownFolder(open), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(SingleInstanceLock::requestSocketPath(open), QString()) << "an open folder";
    QDir(ownFolder(open)).removeRecursively();
}
