/*
 * Runs a copied brushwinder as a child process and hands back its exit code and both output
 * streams. SetUp clears the data files an earlier test left and makes a fresh tree, while TearDown
 * removes only the tree. A test fills the tree and sets the environment members before it starts a
 * run, since runEnvironment reads them anew for each one. Text arguments go through QProcess and
 * m_launcher; runInFolder spawns the program directly and does not use the launcher.
 */
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

QString CliTest::programFolder()
{
    // Made on the first call and then kept, so the tests of one process share one copy; SetUp
    // reports a copy that failed.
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
    for (const char* name :
         {"config.ini", "scanhistoryfile", "scandisk", "keeplist", "lastcleantrash"}) {
        const QString path = dataFile(QString::fromLatin1(name));
        // remove deletes a file and removeRecursively a folder, because a test may put a folder at
        // a data file's path to make writing fail.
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

void CliTest::writeScanTypes(const QByteArray& records)
{
    QFile scanTypes(dataFile(QStringLiteral("scandisk")));
    ASSERT_TRUE(scanTypes.open(QIODevice::WriteOnly | QIODevice::Truncate));
    scanTypes.write(records);
}

CliTest::Run CliTest::run(const QStringList& arguments) const
{
    return runProgram(program(), arguments);
}

QProcessEnvironment CliTest::runEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The order decides who wins: a test's variables replace inherited ones, and a name that is
    // also in m_unsetVariables ends up unset.
    environment.insert(m_environment);
    for (const QString& variable : m_unsetVariables)
        environment.remove(variable);
    return environment;
}

CliTest::Run CliTest::runProgram(const QString& program, const QStringList& arguments) const
{
    const QProcessEnvironment environment = runEnvironment();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (m_launcher.isEmpty())
        process.start(program, arguments);
    else
        process.start(m_launcher.first(), m_launcher.mid(1) + QStringList{program} + arguments);
    Run result;
    // Two minutes at most; after that the child is killed and reaped, and the result keeps exit
    // code -1.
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

// QProcess takes its arguments as text; the bytes go to posix_spawn as they are, and the
// output into files.
CliTest::Run CliTest::runInFolder(const QByteArray& folder, const QByteArrayList& arguments) const
{
    const QByteArray outputs =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("out")));
    const QByteArray outPath = outputs + "/out";
    const QByteArray errPath = outputs + "/err";
    QByteArrayList texts{QFile::encodeName(program())};
    texts += arguments;
    // argv points into the buffers of texts, so texts must stay alive and unchanged until the
    // spawn; the same holds for envp and variables.
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    QByteArrayList variables;
    for (const QString& variable : runEnvironment().toStringList())
        variables += QFile::encodeName(variable);
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order added, so the output files are opened before the change of
    // folder. The program is looked up after it, so its path has to be absolute.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Run result;
    int status = 0;
    // waitpid is reached only after a successful spawn: with child still 0 it would wait for any
    // child in the process group.
    if (failed != 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "brushwinder could not be run";
        return result;
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = FixtureEntries::readFile(outPath);
    result.err = FixtureEntries::readFile(errPath);
    return result;
}
