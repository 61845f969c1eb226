// The system clean's helper, which pkexec runs as root: it takes a mode and system type
// names, nothing else. And a user's clean --system, which runs it through pkexec and says
// plainly when the consent was not had.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/OtherUser.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct HelperRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

HelperRun runHelper(const QStringList& arguments)
{
    QProcess helper;
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.start(QStringLiteral(BRUSHWINDER_SYSTEM_HELPER), arguments);
    HelperRun run;
    if (!helper.waitForFinished(60000)) {
        helper.kill();
        helper.waitForFinished();
        return run;
    }
    run.exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    run.out = helper.readAllStandardOutput();
    run.err = helper.readAllStandardError();
    return run;
}

// Argument vectors a caller could try to make the root helper reach a place of its choice,
// or act in a way it does not offer.
const QStringList badArguments[] = {
    {},
    {QStringLiteral("clean")},
    {QStringLiteral("clean"), QStringLiteral("/etc")},
    {QStringLiteral("clean"), QStringLiteral("../apt-packages")},
    {QStringLiteral("clean"), QStringLiteral("apt-packages/..")},
    {QStringLiteral("clean"), QStringLiteral("Apt-Packages")},
    {QStringLiteral("clean"), QStringLiteral("")},
    {QStringLiteral("clean"), QStringLiteral("apt-packages"), QStringLiteral("apt-packages")},
    {QStringLiteral("clean"), QStringLiteral("apt-packages"), QStringLiteral("--root=/home")},
    {QStringLiteral("--root"), QStringLiteral("/home"), QStringLiteral("clean"),
     QStringLiteral("core-dumps")},
    {QStringLiteral("clean"), QStringLiteral("--deep"), QStringLiteral("/home")},
    {QStringLiteral("clean"), QStringLiteral("--trash"), QStringLiteral("core-dumps")},
    {QStringLiteral("--system"), QStringLiteral("core-dumps")},
    {QStringLiteral("remove"), QStringLiteral("core-dumps")},
    {QStringLiteral("CLEAN"), QStringLiteral("core-dumps")},
    {QStringLiteral("keep"), QStringLiteral("/etc/passwd")},
    {QStringLiteral("/etc"), QStringLiteral("core-dumps")},
    {QStringLiteral("scan"), QStringLiteral("core-dumps "), QStringLiteral("crash-reports")},
};

TEST(SystemHelperTest, RefusesEveryArgumentButAModeAndSystemTypeNames)
{
    for (const QStringList& arguments : badArguments) {
        const HelperRun run = runHelper(arguments);
        const std::string shown = arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_TRUE(run.out.isEmpty()) << shown << ": " << run.out.constData();
        EXPECT_TRUE(run.err.startsWith("brushwinder-system-helper: ")) << shown;
    }
}

// A user's clean --system asks pkexec to run the installed helper with the mode and every
// system type; when pkexec says the consent was dismissed (126) or not had (127), the user
// is told so and nothing is removed.
TEST_F(CliTest, SystemCleanAsAUserSaysPlainlyWhenTheConsentWasNotHad)
{
    if (const QString why = OtherUser::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    struct Case {
        int pkexecExit;
        const char* told;
    };
    const Case cases[] = {
        {126, "the administrator's consent was not given; nothing was removed"},
        {127, "the consent was refused, or no polkit authentication agent could ask for it; "
              "nothing was removed"},
    };
    const QByteArray fakes = FixtureEntries::makeFolder(m_tree + "fake-bin");
    const OtherUser::Passage toPrograms(programFolder().toLocal8Bit());
    const OtherUser::Passage toFakes(fakes);
    ASSERT_EQ(::chmod(fakes.constData(), 0755), 0);
    m_environment.insert(QStringLiteral("PATH"),
                         QFile::decodeName(fakes) + u':' + qEnvironmentVariable("PATH"));
    m_launcher = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                  QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
    for (const Case& check : cases) {
        const QByteArray pkexec = FixtureEntries::makeFile(
            fakes + "/pkexec", "#!/bin/sh\necho \"pkexec $*\" >&2\nexit " +
                                   QByteArray::number(check.pkexecExit) + '\n');
        ASSERT_EQ(::chmod(pkexec.constData(), 0755), 0);

        const Run clean = run({QStringLiteral("clean"), QStringLiteral("--system")});
        EXPECT_EQ(clean.exitCode, 2) << clean.err.constData();
        EXPECT_TRUE(clean.err.contains(check.told)) << clean.err.constData();
        EXPECT_TRUE(clean.err.contains("/libexec/vantrel-brushwinder/brushwinder-system-helper "
                                       "clean apt-packages archived-journals core-dumps "
                                       "crash-reports rotated-logs old-temporary-files\n"))
            << clean.err.constData();
    }
    // Without pkexec's consent to run it, --root is never handed on: it needs root itself.
    const Run rooted = run({QStringLiteral("clean"), QStringLiteral("--system"),
                            QStringLiteral("--root"), QFile::decodeName(m_tree)});
    EXPECT_EQ(rooted.exitCode, 2);
    EXPECT_TRUE(rooted.err.contains("needs root")) << rooted.err.constData();
    EXPECT_FALSE(rooted.err.contains("pkexec ")) << rooted.err.constData();
}

} // namespace
