#include "engine/FolderScan.h"
#include "tests/engine/ScanFixture.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

using FolderScanTest = ScanFixture;

// A folder that vanishes, or is swapped for a link, between the listing of its parent and
// its own turn is passed by: the walk neither stops nor follows the link.
TEST_F(FolderScanTest, AFolderThatVanishesOrTurnsIntoALinkMidwayIsPassedBy)
{
    const QByteArray root = QFile::encodeName(m_root);
    const QByteArray outside =
        QFile::encodeName(TestEnvironment::makeFolder(QStringLiteral("out")));
    makeFile(outside + "/outside.tmp");
    makeFile(root + "first.tmp");
    for (const char* name : {"gone", "swapped", "kept"}) {
        makeFolder(root + name);
        makeFile(root + name + "/inner.tmp");
    }

    QStringList directories;
    QStringList matches;
    FolderScan scan(
        {QStringLiteral("*.tmp")},
        {[] { return true; }, [&](const QString& directory) { directories += directory; },
         [&](ScanReport report) {
             matches += report.Directory + report.FileName;
             if (report.FileName != u"first.tmp")
                 return;
             // The root has been listed; its subfolders have not been opened.
             QDir(QFile::decodeName(root + "gone")).removeRecursively();
             QDir(QFile::decodeName(root + "swapped")).removeRecursively();
             ASSERT_EQ(::symlink(outside.constData(), QByteArray(root + "swapped").constData()), 0);
         }});
    scan.ScanRoot(m_root);

    EXPECT_EQ(directories, (QStringList{m_root, m_root + QStringLiteral("kept/")}));
    EXPECT_EQ(matches, (QStringList{m_root + QStringLiteral("first.tmp"),
                                    m_root + QStringLiteral("kept/inner.tmp")}));
}

TEST_F(FolderScanTest, ARootThatCannotBeOpenedIsAnnouncedWithNothingIn)
{
    QStringList directories;
    int matches = 0;
    FolderScan scan({QStringLiteral("*")},
                    {[] { return true; },
                     [&](const QString& directory) { directories += directory; },
                     [&](ScanReport) { ++matches; }});
    scan.ScanRoot(m_root + QStringLiteral("missing/"));
    EXPECT_EQ(directories, QStringList{m_root + QStringLiteral("missing/")});
    EXPECT_EQ(matches, 0);
}

} // namespace
