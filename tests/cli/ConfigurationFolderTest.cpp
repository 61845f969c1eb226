// Where the command line finds its data without a usable HOME or configuration folder.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"

#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString ConfigurationRefusal =
    QStringLiteral(": cannot find the configuration folder (set XDG_CONFIG_HOME or HOME)");

} // namespace

// A portable copy keeps its data beside itself and needs no HOME, but what lives in the
// configuration folder (the schedule's units) is refused, saying why.
TEST_F(CliTest, WithoutHomeAPortableCopyScansAndRefusesToSchedule)
{
    makeFile("a.tmp");
    m_unsetVariables = {QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_HOME")};
    const Run scan =
        run({QStringLiteral("scan"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
    EXPECT_EQ(scan.exitCode, 0) << scan.err.constData();
    EXPECT_TRUE(scan.out.contains("a.tmp")) << scan.out.constData();

    const Run schedule = run({QStringLiteral("schedule"), QStringLiteral("daily")});
    EXPECT_EQ(schedule.exitCode, 2);
    EXPECT_EQ(schedule.err, "brushwinder: HOME is not set" + ConfigurationRefusal.toUtf8() + '\n');
}

// An installed copy (its folder read-only) keeps its data in the configuration folder: when
// there is none to find or make, the run ends with exit code 2 saying why, rather than
// finding nothing for want of junk-file types.
TEST_F(CliTest, AnInstalledCopyWithoutAConfigurationFolderSaysWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the program's folder is made read-only by a mount, as root";
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "unshare (util-linux) is missing";
    // A chroot or an unprivileged container has no private mount namespace to give.
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << "needs a private mount namespace: " << why.toStdString();
    // Root writes through permissions: the folder gets a read-only mount of itself, in a
    // mount namespace of the run's own.
    m_launcher = {QStringLiteral("unshare"),
                  QStringLiteral("-m"),
                  QStringLiteral("--propagation"),
                  QStringLiteral("private"),
                  QStringLiteral("sh"),
                  QStringLiteral("-c"),
                  QStringLiteral("mount --bind -o ro \"$1\" \"$1\" && shift && exec \"$@\""),
                  QStringLiteral("sh"),
                  programFolder()};
    makeFile("a.tmp");
    const QString configFile = QFile::decodeName(makeFile("config-file", "x"));
    const struct {
        std::optional<QString> home;
        std::optional<QString> configHome;
        QString message;
    } cases[] = {
        {std::nullopt, std::nullopt, u"HOME is not set" + ConfigurationRefusal},
        {QString(), std::nullopt, u"HOME is empty" + ConfigurationRefusal},
        {QStringLiteral("home"), QStringLiteral("config"),
         u"HOME \"home\" is not an absolute path" + ConfigurationRefusal},
        {std::nullopt, configFile,
         QStringLiteral("Cannot create folder \"%1/vantrel-brushwinder\". Not a directory")
             .arg(configFile)},
    };
    for (const auto& c : cases) {
        m_unsetVariables.clear();
        m_environment.clear();
        for (const auto& [name, value] :
             {std::pair(QStringLiteral("HOME"), c.home),
              std::pair(QStringLiteral("XDG_CONFIG_HOME"), c.configHome)}) {
            if (value)
                m_environment.insert(name, *value);
            else
                m_unsetVariables += name;
        }
        const Run scan =
            run({QStringLiteral("scan"), QStringLiteral("--deep"), QFile::decodeName(m_tree)});
        EXPECT_EQ(scan.exitCode, 2) << c.message.toStdString() << ": " << scan.err.constData();
        EXPECT_EQ(scan.err, "brushwinder: " + c.message.toUtf8() + '\n');
        EXPECT_EQ(scan.out, QByteArray());
    }
}
