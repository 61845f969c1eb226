#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QString CliTest::programFolder()
{
    static QString folder;
    if (folder.isEmpty()) {
        folder = TestEnvironment::makeFolder(QStringLiteral("cli bin%")) + u'/';
        QFile::copy(QStringLiteral(BRUSHWINDER_CLI), folder + QStringLiteral("brushwinder"));
    }
    return folder;
}

QString CliTest::dataFile(const QString& name)
{
    return programFolder() + name;
}

QString CliTest::program()
{
    return dataFile(QStringLiteral("brushwinder"));
}

void CliTest::SetUp()
{
    ASSERT_TRUE(QFile::exists(program())) << "the built brushwinder was not copied";
    for (const char* name : {"config.ini", "scanhistoryfile", "scandisk", "lastcleantrash"}) {
        const QString path = dataFile(QString::fromLatin1(name));
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    writeScanTypes();
    m_tree = QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("tree"))) + '/';
}

void CliTest::TearDown()
{
    FixtureEntries::removeTree(m_tree);
}

void CliTest::writeScanTypes()
{
    QFile scanTypes(dataFile(QStringLiteral("scandisk")));
    ASSERT_TRUE(scanTypes.open(QIODevice::WriteOnly));
    scanTypes.write(FixtureScanTypes);
}

CliTest::Run CliTest::run(const QStringList& arguments) const
{
    return runProgram(program(), arguments);
}

CliTest::Run CliTest::runProgram(const QString& program, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(m_environment);
    for (const QString& variable : m_unsetVariables)
        environment.remove(variable);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (m_launcher.isEmpty())
        process.start(program, arguments);
    else
        process.start(m_launcher.first(), m_launcher.mid(1) + QStringList{program} + arguments);
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "brushwinder did not end: " << arguments.join(u' ').toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray CliTest::makeFile(const QByteArray& relativePath, const QByteArray& bytes) const
{
    return FixtureEntries::makeFile(m_tree + relativePath, bytes);
}
