// The system clean over a made-up system root (--root): only what the system types name is
// listed and removed, nothing outside the root is reached, and what another program holds
// open or locks stays.
#include "tests/cli/CliFixture.h"

#include "tests/support/FixtureEntries.h"
#include "tests/support/PrivateMount.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FixtureEntries::exists;
using FixtureEntries::makeFolder;

// Sets the last write of the entry at `path` (a link itself) to `days` days ago.
void age(const QByteArray& path, int days)
{
    const timespec when{::time(nullptr) - days * 86400L - 60, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.constData();
}

struct SystemEntry {
    const char* path; // below the root; ending in "/" for a folder
    int daysOld;
    bool listed;
};

// What a Debian system holds, and whether a system clean takes it.
const SystemEntry systemEntries[] = {
    {"var/cache/apt/archives/hello_2.10_amd64.deb", 0, true},
    {"var/cache/apt/archives/partial/vim_9.0_amd64.deb", 0, true},
    {"var/cache/apt/archives/lock", 90, false},
    {"var/cache/apt/pkgcache.bin", 90, false},
    {"var/log/journal/0a1b/system.journal", 90, false},
    {"var/log/journal/0a1b/user-1000.journal", 90, false},
    {"var/log/journal/0a1b/system@00060a-0000000001-0000000002.journal", 40, true},
    {"var/log/journal/0a1b/user-1000@00060a-0000000003-0000000004.journal", 20, false},
    {"var/log/journal/0a1b/system@00060a-0000000005-0000000006.journal~", 40, true},
    {"var/lib/systemd/coredump/core.editor.1000.1a2b.1700000000.zst", 0, true},
    {"var/crash/_usr_bin_editor.1000.crash", 0, true},
    {"var/crash/_usr_bin_editor.1000.upload", 0, false},
    {"var/log/syslog", 90, false},
    {"var/log/syslog.1", 8, true},
    {"var/log/syslog.2.gz", 3, false},
    {"var/log/apt/history.log.1.gz", 8, true},
    {"var/log/dpkg.log.old", 8, true},
    {"var/log/installer/notes.10", 90, false},
    {"tmp/old-download.part", 11, true},
    {"tmp/fresh.txt", 9, false},
    {"tmp/.X11-unix/", 90, false},
    {"tmp/systemd-private-1a2b-chronyd.service-x/", 90, false},
    {"var/tmp/old-build/", 31, true},
    {"var/tmp/recent-build/", 29, false},
    {"etc/passwd", 400, false},
    {"var/lib/dpkg/status", 400, false},
};

// The paths a run's JSON lines name with `outcome`.
QByteArrayList pathsWith(const QByteArray& json, const QByteArray& outcome)
{
    QByteArrayList paths;
    for (const QByteArray& line : json.split('\n')) {
        if (!line.contains(QByteArray("\"outcome\":\"" + outcome + '"')))
            continue;
        const qsizetype start = line.indexOf("\"path\":\"") + 8;
        paths += line.mid(start, line.indexOf('"', start) - start);
    }
    return paths;
}

class SystemCleanTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "a system clean needs root (CI runs as root)";
        m_root = makeFolder(m_tree + "system") + '/';
        for (const SystemEntry& entry : systemEntries) {
            const QByteArray path = m_root + entry.path;
            if (path.endsWith('/'))
                FixtureEntries::makeFile(path + "inside", "kept");
            else
                FixtureEntries::makeFile(path, QByteArray(100, 'x'));
        }
        // Anything outside the root that a link in it points at.
        m_outside = makeFolder(m_tree + "outside") + '/';
        FixtureEntries::makeFile(m_outside + "secret.crash", "outside");
        age(FixtureEntries::makeFile(m_outside + "journal/system@00060a-01-02.journal", "outside"),
            40);
        ASSERT_TRUE(
            FixtureEntries::makeLink(m_outside + "journal", m_root + "var/log/journal/linked"));
        ASSERT_TRUE(
            FixtureEntries::makeLink(m_outside + "secret.crash", m_root + "var/crash/link.crash"));
        // The entries inside a listed folder are as old as it, so the folder is whole.
        for (const SystemEntry& entry : systemEntries) {
            const QByteArray path = m_root + entry.path;
            if (path.endsWith('/'))
                age(path + "inside", entry.daysOld);
            age(path, entry.daysOld);
        }
    }

    Run systemRun(const QString& command, const QStringList& more = {}) const
    {
        return run(QStringList{command, QStringLiteral("--system"), QStringLiteral("--root"),
                               QFile::decodeName(m_root), QStringLiteral("--json")} +
                   more);
    }

    QByteArray m_root;
    QByteArray m_outside;
};

// One table of a system's entries: scan lists just those the types name, clean removes them
// for good, and the rest (the lock, active journals, current logs, young entries, etc, dpkg's
// files, what links lead to) is where it was. The summary and the history name a system clean.
TEST_F(SystemCleanTest, ListsAndRemovesOnlyWhatTheSystemTypesName)
{
    const Run scan = systemRun(QStringLiteral("scan"));
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    // The summary names each type and says why it is safe to remove.
    const Run summary =
        run({QStringLiteral("scan"), QStringLiteral("--system"),
             QStringLiteral("--root=") + QFile::decodeName(m_root), QStringLiteral("--summary")});
    EXPECT_TRUE(summary.out.contains("\t2\tAPT's downloaded packages: APT downloads a package "
                                     "again when it needs it"))
        << summary.out.constData();
    const Run clean = systemRun(QStringLiteral("clean"), {QStringLiteral("--yes")});
    ASSERT_EQ(clean.exitCode, 0) << clean.err.constData();
    const QByteArrayList removed = pathsWith(clean.out, "removed");

    // The link in var/crash is an entry of its own, named like a report: it goes, not what
    // it points at.
    EXPECT_TRUE(removed.contains(m_root + "var/crash/link.crash"));
    EXPECT_TRUE(exists(m_outside + "secret.crash"));
    EXPECT_TRUE(exists(m_outside + "journal/system@00060a-01-02.journal"));
    for (const SystemEntry& entry : systemEntries) {
        QByteArray path = m_root + entry.path;
        if (path.endsWith('/'))
            path.chop(1);
        EXPECT_EQ(scan.out.contains(QByteArray('"' + path + '"')), entry.listed) << entry.path;
        EXPECT_EQ(removed.contains(path), entry.listed) << entry.path;
        EXPECT_EQ(exists(path), !entry.listed) << entry.path;
    }
    qsizetype listed = 1; // the link in var/crash
    for (const SystemEntry& entry : systemEntries)
        listed += entry.listed;
    EXPECT_EQ(removed.size(), listed) << clean.out.constData();
    EXPECT_TRUE(clean.out.contains("{\"summary\":true,\"system\":true,")) << clean.out.constData();
    EXPECT_TRUE(clean.err.contains("system files")) << clean.err.constData();
    EXPECT_TRUE(FixtureEntries::readFile(dataFile(QStringLiteral("scanhistoryfile")))
                    .contains("System Clean"));
}

// A file a program holds open, or locks as systemd-tmpfiles asks, is listed by its age but
// refused by the clean, which says why. (A lock is held through an open file, so the open
// files of /proc name its holder first where root sees every process.)
TEST_F(SystemCleanTest, LeavesTemporaryFilesHeldOpenOrLocked)
{
    const QByteArray held = FixtureEntries::makeFile(m_root + "tmp/held-open", "data");
    const QByteArray locked = FixtureEntries::makeFile(m_root + "tmp/locked", "data");
    age(held, 20);
    age(locked, 20);
    QProcess holder;
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; flock -s \"$2\" sleep 60"),
                  QStringLiteral("sh"), QFile::decodeName(held), QFile::decodeName(locked)});
    ASSERT_TRUE(holder.waitForStarted());
    // Waits until the lock is taken: a probe of our own fails to take it.
    for (int tries = 0; tries < 500; ++tries) {
        const int probe = ::open(locked.constData(), O_RDONLY | O_CLOEXEC);
        const bool taken = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
        ::close(probe);
        if (taken)
            break;
        ::usleep(10000);
    }

    const Run clean = systemRun(QStringLiteral("clean"), {QStringLiteral("--yes")});
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(clean.exitCode, 1) << clean.err.constData();
    EXPECT_TRUE(exists(held));
    EXPECT_TRUE(exists(locked));
    const QByteArrayList refused = pathsWith(clean.out, "refused");
    EXPECT_TRUE(refused.contains(held)) << clean.out.constData();
    EXPECT_TRUE(refused.contains(locked)) << clean.out.constData();
    EXPECT_TRUE(clean.out.contains("\"reason\":\"in use by")) << clean.out.constData();
}

// A filesystem mounted inside var/tmp is another filesystem's: neither it nor what it holds
// is listed, however old.
TEST_F(SystemCleanTest, LeavesAMountInsideVarTmpAlone)
{
    if (const QString why = PrivateMount::unavailableReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QByteArray mountPoint = makeFolder(m_root + "var/tmp/mounted");
    const QByteArray mounted = FixtureEntries::makeFile(m_outside + "mounted/old-file", "outside");
    age(mounted, 90);
    ASSERT_TRUE(PrivateMount::bindMount(QFile::decodeName(m_outside + "mounted"),
                                        QFile::decodeName(mountPoint)));
    age(mountPoint, 90);

    const Run clean = systemRun(QStringLiteral("clean"), {QStringLiteral("--yes")});
    PrivateMount::unmount(QFile::decodeName(mountPoint));
    EXPECT_EQ(clean.exitCode, 0) << clean.err.constData();
    EXPECT_FALSE(clean.out.contains("mounted")) << clean.out.constData();
    EXPECT_TRUE(exists(mounted));
}

} // namespace
