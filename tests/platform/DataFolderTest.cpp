/*
 * Checks which folder is chosen for the program's data. The fixture prepares an application folder
 * holding an installed type list and points XDG_CONFIG_HOME at a second folder; the tests then
 * compare the path, permissions, seeded list or error text that forApplicationFolder gives. Tests
 * of the per-user folder first make the application folder unwritable, or change its mode or
 * owner. Environment variables, mounts and the override belong to the whole process, so whatever a
 * test changes there has to be undone before the next one runs.
 */
#include "platform/desktop/DataFolder.h"

#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QByteArray InstalledTypes = "1&*.tmp&Temporary files&1\r\n";

using FixtureEntries::makeFile;
using FixtureEntries::readFile;

} // namespace

// An application folder as an install leaves it, and the user's configuration folder.
class DataFolderChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_application = TestEnvironment::makeFolder(QStringLiteral("application"));
        m_configHome = TestEnvironment::makeFolder(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome));
        makeFile(m_application + u'/' + DataFiles::ScanTypesFile, InstalledTypes);
    }

    void TearDown() override
    {
        // The unmount comes first: while the read-only mount covers the folder, the permission
        // change below would fail.
        if (m_readOnlyMount)
            PrivateMount::unmount(m_application);
        QFile::setPermissions(m_application,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }

    // Makes the application folder unwritable for this process: root writes through
    // permissions, so it gets a read-only mount of the folder on itself.
    void makeApplicationFolderReadOnly()
    {
        // Without root, dropping the write bit is enough. Mode 0500 still lets the installed list
        // be read, which seeding needs.
        if (::geteuid() != 0) {
            QFile::setPermissions(m_application, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        // A skip or a failed assertion in this helper returns from the helper only, so callers
        // have to test IsSkipped() themselves before going on.
        if (!PrivateMount::unavailableReason().isEmpty())
            GTEST_SKIP() << PrivateMount::unavailableReason().toStdString();
        ASSERT_TRUE(PrivateMount::bindMount(m_application, m_application));
        // Set before the remount, so TearDown unmounts the folder even if the next assertion
        // fails.
        m_readOnlyMount = true;
        // Linux ignores MS_RDONLY while making a bind mount, hence this second call. MS_BIND with
        // MS_REMOUNT limits the change to this mount and leaves the rest of the filesystem
        // writable.
        ASSERT_EQ(::mount(nullptr, QFile::encodeName(m_application).constData(), nullptr,
                          MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    }

    QString userFolder() const { return m_configHome + QStringLiteral("/vantrel-brushwinder/"); }

    QByteArray m_savedConfigHome;
    QString m_application;
    QString m_configHome;
    bool m_readOnlyMount = false;
};

TEST_F(DataFolderChoiceTest, AWritableApplicationFolderKeepsTheDataBesideTheExecutable)
{
    EXPECT_EQ(DataFolder::forApplicationFolder(m_application), m_application + u'/');
    // Choosing the application folder must not create the user's folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

TEST_F(DataFolderChoiceTest, AnUnwritableOneUsesTheUsersFolderSeededWithTheInstalledTypes)
{
    makeApplicationFolderReadOnly();
    if (IsSkipped())
        return;
    // Confirms the precondition, and stops the test if an assertion in the helper failed, which
    // IsSkipped() does not report.
    ASSERT_NE(::access(QFile::encodeName(m_application).constData(), W_OK), 0);

    EXPECT_EQ(DataFolder::forApplicationFolder(m_application), userFolder());
    // Qt reports the owner's rights a second time as those of the current user, so these six flags
    // together mean mode 0700; any group or other bit would break the equality.
    EXPECT_EQ(QFileInfo(userFolder()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadUser |
                                                         QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(readFile(userFolder() + DataFiles::ScanTypesFile), InstalledTypes);

    // The user's own list is never replaced; a missing one is seeded again.
    makeFile(userFolder() + DataFiles::ScanTypesFile, "0&*.tmp&Temporary files&1\r\n");
    // Called for its effect on the list only. The user's copy starts with 0 where the installed
    // one starts with 1, so an overwrite would show.
    DataFolder::forApplicationFolder(m_application);
    EXPECT_EQ(readFile(userFolder() + DataFiles::ScanTypesFile), "0&*.tmp&Temporary files&1\r\n");
    QFile::remove(userFolder() + DataFiles::ScanTypesFile);
    DataFolder::forApplicationFolder(m_application);
    EXPECT_EQ(readFile(userFolder() + DataFiles::ScanTypesFile), InstalledTypes);
}

TEST_F(DataFolderChoiceTest, WithoutXdgConfigHomeTheUsersFolderIsUnderDotConfig)
{
    makeApplicationFolderReadOnly();
    if (IsSkipped())
        return;
    // An empty value and a relative path both count as no setting, and each falls back to .config
    // under the home folder.
    for (const QByteArray& configHome : {QByteArray(), QByteArray("relative/config")}) {
        qputenv("XDG_CONFIG_HOME", configHome);
        EXPECT_EQ(DataFolder::forApplicationFolder(m_application),
                  QDir::homePath() + QStringLiteral("/.config/vantrel-brushwinder/"));
    }
    const QString folder = QDir::homePath() + QStringLiteral("/.config/vantrel-brushwinder");
    EXPECT_EQ(readFile(folder + u'/' + DataFiles::ScanTypesFile), InstalledTypes);
    // This folder lies outside the fixture's two. Left behind, its list would let the seeding
    // check above pass in a later run without any seeding.
    QDir(folder).removeRecursively();
}

// Without a usable HOME there is no default configuration folder: an installed copy says
// why, a portable one keeps its data beside itself and needs none.
TEST_F(DataFolderChoiceTest, WithoutHomeOnlyAPortableCopyHasADataFolder)
{
    const QByteArray savedHome = qgetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    // An empty optional means HOME is unset, which is a different case from HOME set to an empty
    // value; each has its own message.
    const struct {
        std::optional<QByteArray> home;
        QString why;
    } cases[] = {
        {std::nullopt, QStringLiteral("HOME is not set")},
        {QByteArray(), QStringLiteral("HOME is empty")},
        {QByteArray("home"), QStringLiteral("HOME \"home\" is not an absolute path")},
    };
    const auto setHome = [](const std::optional<QByteArray>& home) {
        if (home)
            qputenv("HOME", *home);
        else
            qunsetenv("HOME");
    };
    // The portable half has to run while the folder is still writable; all three HOME values must
    // then give the same answer.
    for (const auto& c : cases) {
        setHome(c.home);
        EXPECT_EQ(DataFolder::forApplicationFolder(m_application), m_application + u'/');
    }
    makeApplicationFolderReadOnly();
    for (const auto& c : cases) {
        // Leaves the loop instead of returning, so that HOME is still restored below when the
        // mount is unavailable.
        if (IsSkipped())
            break;
        setHome(c.home);
        try {
            DataFolder::forApplicationFolder(m_application);
            // Reached only when nothing was thrown. The failure is not fatal, so the other cases
            // and the restoring of HOME still run.
            ADD_FAILURE() << c.why.toStdString() << ": a data folder was given";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(),
                      c.why + QStringLiteral(": cannot find the configuration folder (set "
                                             "XDG_CONFIG_HOME or HOME)"));
        }
    }
    qputenv("HOME", savedHome);
}

// A configuration folder that is a file is an error naming it, not an empty list of types.
TEST_F(DataFolderChoiceTest, AConfigurationFolderThatIsAFileIsRefused)
{
    makeApplicationFolderReadOnly();
    if (IsSkipped())
        return;
    // A folder cannot be made below a regular file, so the system's "Not a directory" is expected
    // after the full path that was tried.
    const QString file = m_configHome + QStringLiteral("/file");
    makeFile(file, "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
    try {
        DataFolder::forApplicationFolder(m_application);
        ADD_FAILURE() << "a data folder was given";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Cannot create folder \"%1/vantrel-brushwinder\". Not a directory")
                      .arg(file));
    }
}

TEST(DataFolder, TheClipIsReadBesideTheExecutableAndTheOverrideMovesBoth)
{
    EXPECT_EQ(DataFolder::file(DataFiles::ScanClipFile),
              QCoreApplication::applicationDirPath() + QStringLiteral("/scan.avi"));

    const QString folder = TestEnvironment::makeFolder(QStringLiteral("override"));
    DataFolder::setOverride(folder);
    EXPECT_EQ(DataFolder::file(DataFiles::SettingsFile), folder + QStringLiteral("/config.ini"));
    EXPECT_EQ(DataFolder::file(DataFiles::ScanClipFile), folder + QStringLiteral("/scan.avi"));
    // The override is not tied to this test's scope, so it is cleared for the tests that follow.
    DataFolder::setOverride({});
}

// A program folder that others may write to, or that is not the user's, is never the data
// folder: another user could hold its lock or plant the settings there.
TEST_F(DataFolderChoiceTest, AnApplicationFolderOthersMayWriteToIsNotTheDataFolder)
{
    // The group and other write bits decide: 0755 & 022 is 0, so the folder is accepted, while
    // 0775 & 022 is 020 and it is refused. The sticky bit does not excuse 01777, and 0755 is not
    // enough when the owner is someone else.
    const struct {
        const char* name;
        mode_t mode;
        bool another; // owned by another user (root only can make one)
        bool beside;
    } cases[] = {
        {"private", 0700, false, true},
        {"readable by all", 0755, false, true},
        {"group-writable", 0775, false, false},
        {"sticky and world-writable", 01777, false, false},
        {"another user's", 0755, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can give a folder to another user, so other accounts pass over this case.
        if (c.another && ::geteuid() != 0)
            continue;
        const QByteArray folder = QFile::encodeName(m_application);
        ASSERT_EQ(::chmod(folder.constData(), c.mode), 0);
        ASSERT_EQ(::chown(folder.constData(), c.another ? 65534 : ::geteuid(), ::getegid()), 0);
        EXPECT_EQ(DataFolder::forApplicationFolder(m_application),
                  c.beside ? m_application + u'/' : userFolder());
    }
    ASSERT_EQ(::chown(QFile::encodeName(m_application).constData(), ::geteuid(), ::getegid()), 0);
}
