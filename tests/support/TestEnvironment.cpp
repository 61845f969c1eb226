/*
 * Points the home and XDG variables at a temporary tree and hands out fresh folders inside it. The
 * first call for the root builds the tree and sets the variables; later calls return the same
 * path. The fixture takes one such folder for each test and makes it the data folder override
 * until the test ends.
 */
#include "tests/support/TestEnvironment.h"

#include "platform/desktop/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <memory>

namespace {

// Built on first use and destroyed at normal process exit, when QTemporaryDir removes the whole
// tree.
std::unique_ptr<QTemporaryDir>& rootDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

namespace TestEnvironment {

QString root()
{
    auto& dir = rootDir();
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                              QStringLiteral("/brushwinder-test-XXXXXX"));
        const QString base = dir->path();
        for (const char* name : {"home", "data", "config", "runtime", "cache"})
            QDir(base).mkpath(QString::fromLatin1(name));
        // The XDG specification wants the runtime directory open to its owner alone.
        QFile::setPermissions(base + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (base + QStringLiteral("/runtime")).toLocal8Bit());
    }
    return dir->path();
}

QString makeFolder(const QString& name)
{
    // Eight random hex digits keep two folders asked for under the same name apart.
    const QString path =
        root() + u'/' + name + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    QDir().mkpath(path);
    return path;
}

} // namespace TestEnvironment

void DataFolderTest::SetUp()
{
    m_dataFolder = TestEnvironment::makeFolder(QStringLiteral("datafolder"));
    DataFolder::setOverride(m_dataFolder);
}

void DataFolderTest::TearDown()
{
    // The override is cleared first, so it does not outlast the folder it names.
    DataFolder::setOverride({});
    QDir(m_dataFolder).removeRecursively();
}

QString DataFolderTest::dataFile(const QString& name) const
{
    return m_dataFolder + u'/' + name;
}

void DataFolderTest::writeDataFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(dataFile(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray DataFolderTest::readDataFile(const QString& name) const
{
    QFile file(dataFile(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
