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
    return QStringLiteral("vantrel-brushwinder-test-%1-%2").arg(::getpid()).arg(++count);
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

// The lock and the request socket live where only this user reaches: in the private runtime
// folder, else in a private folder of the program's own in the temporary folder, which it
// makes. A runtime folder others may enter, or a link or an open folder planted under that
// name in the temporary folder, is not used: without a private folder there is no lock.
TEST(SingleInstanceLock, LivesInAPrivateFolderOnly)
{
    const QString runtime = TestEnvironment::root() + QStringLiteral("/runtime");
    const QString open = TestEnvironment::makeFolder(QStringLiteral("open-runtime"));
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
    const auto temporaryFolder = [](const QString& name) -> QString {
        return QDir::tempPath() + u'/' + name + u'-' + QString::number(::getuid());
    };
    const QString made = uniqueName();
    const QString planted = uniqueName();
    ASSERT_TRUE(QFile::link(TestEnvironment::makeFolder(QStringLiteral("elsewhere")),
                            temporaryFolder(planted)));
    const QString openInTemporary = uniqueName();
    ASSERT_TRUE(QDir().mkdir(temporaryFolder(openInTemporary)));
    QFile::setPermissions(temporaryFolder(openInTemporary),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadOther | QFile::ExeOther);
    const struct {
        QByteArray runtimeFolder;
        QString name;
        QString folder; // empty: none to be had
    } cases[] = {
        {QFile::encodeName(runtime), made, runtime + u'/'},
        {QByteArray(), made, temporaryFolder(made) + u'/'},
        {QFile::encodeName(open), made, temporaryFolder(made) + u'/'}, // others may enter it
        {QFile::encodeName(runtime + QStringLiteral("/none")), made, temporaryFolder(made) + u'/'},
        {QByteArray(), planted, QString()},         // a link
        {QByteArray(), openInTemporary, QString()}, // others may enter it
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.runtimeFolder.constData());
        SCOPED_TRACE(qPrintable(testCase.name));
        const RuntimeFolder folder(testCase.runtimeFolder);
        const bool none = testCase.folder.isEmpty();
        const auto expected = [&](const char* suffix) -> QString {
            return none ? QString() : testCase.folder + testCase.name + QLatin1StringView(suffix);
        };
        EXPECT_EQ(SingleInstanceLock::lockFilePath(testCase.name), expected(".lock"));
        EXPECT_EQ(SingleInstanceLock::requestSocketPath(testCase.name), expected(".socket"));
        const SingleInstanceLock lock(testCase.name);
        EXPECT_EQ(lock.unavailable(), none);
        EXPECT_FALSE(lock.heldElsewhere());
    }
    const QFileInfo own(temporaryFolder(made));
    EXPECT_TRUE(own.isDir() && !own.isSymLink());
    EXPECT_EQ(own.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    QDir(temporaryFolder(made)).removeRecursively();
    QFile::remove(temporaryFolder(planted));
    QDir(temporaryFolder(openInTemporary)).removeRecursively();
}

// A link where the lock file goes is not followed: nothing is made or locked at its target.
TEST(SingleInstanceLock, ALinkPlantedInThePrivateFolderIsNotFollowed)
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
    QDir(SingleInstanceLock::privateFolder(name)).removeRecursively();
}
