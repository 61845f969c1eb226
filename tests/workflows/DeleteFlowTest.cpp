#include "tests/workflows/CleanRunsFixture.h"

#include "engine/TDelThread.h"
#include "platform/CheckTableView.h"
#include "platform/HeaderCheckBox.h"
#include "platform/IniFile.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether the home trash holds a file that came from `path`.
bool inTrash(const QString& path)
{
    const QDir info(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/info"));
    for (const QString& name : info.entryList({QStringLiteral("*.trashinfo")}, QDir::Files)) {
        QFile file(info.filePath(name));
        if (file.open(QIODevice::ReadOnly) &&
            file.readAll().contains(QByteArray("\nPath=" + path.toUtf8() + '\n')))
            return true;
    }
    return false;
}

} // namespace

class DeleteFlowTest : public CleanRunsTest {
protected:
    QString overview(const char* key) const
    {
        return IniFile(dataFile(QStringLiteral("config.ini")))
            .readText(QStringLiteral("Overview"), QString::fromLatin1(key));
    }

    // The overview right after a delete: the recorded figures, "Best" and the time just
    // written.
    void expectOverview(const QString& count, const QString& size)
    {
        EXPECT_EQ(overview("max"), count);
        EXPECT_EQ(overview("size"), size);
        EXPECT_EQ(m_processed.text(), count);
        EXPECT_EQ(m_cleaned.text(), size);
        EXPECT_EQ(m_state.text(), QStringLiteral("Best"));
        const QDateTime now = QDateTime::currentDateTime();
        EXPECT_TRUE(m_lastClear.text() == now.toString(QStringLiteral("yyyy-MM-dd hh:mm")) ||
                    m_lastClear.text() ==
                        now.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd hh:mm")))
            << m_lastClear.text().toStdString();
        EXPECT_EQ(m_outer->currentIndex(), 0);
        EXPECT_TRUE(m_overviewButton->isEnabled());
        EXPECT_TRUE(m_settingsButton->isEnabled());
    }
};

TEST_F(DeleteFlowTest, DeleteWithEveryRowUncheckedRecordsZero)
{
    const QString root = makeTree({{QStringLiteral("a.tmp"), 10}, {QStringLiteral("b.tmp"), 20}});
    quickScan(root);
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(quick()->selectSize()->text(), QStringLiteral("0  KB  [0 MB ]"));

    QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
    EXPECT_FALSE(quick()->cancelButton()->isEnabled());
    EXPECT_FALSE(quick()->deleteButton()->isEnabled());
    ASSERT_TRUE(waitForDeleteDone());

    EXPECT_TRUE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("b.tmp")));
    EXPECT_EQ(quick()->list().rowCount(), 0);
    EXPECT_FALSE(quick()->deleteProgress()->isVisibleTo(quick()));
    expectOverview(QStringLiteral("0"), QStringLiteral("0  KB  [0 MB ]"));
    ASSERT_EQ(m_history.rowCount(), 1);
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Quick Clean]0  KB  [0 MB ]"));
    // The selection labels still show the totals as selected before the delete.
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));
}

TEST_F(DeleteFlowTest, QuickDeleteMovesTheCheckedFilesToTheTrash)
{
    const QString root = makeTree({{QStringLiteral("a.tmp"), 3000},
                                   {QStringLiteral("b.tmp"), 5000},
                                   {QStringLiteral("c.tmp"), 100}});
    quickScan(root);
    const int kept = 1;
    const QString keptPath = quick()->list().subItem(kept, 3);
    quick()->list().setChecked(kept, false);
    QTest::mouseClick(quick()->listView()->viewport(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return quick()->selectFiles()->text() == QStringLiteral("2"); }));
    const QString selected = quick()->selectSize()->text();

    m_runs->fastSPDeleteClick();
    TDelThread* worker = m_runs->DeleteWorker();
    ASSERT_NE(worker, nullptr);
    // A second click while the worker runs changes nothing.
    m_runs->fastSPDeleteClick();
    EXPECT_EQ(m_runs->DeleteWorker(), worker);
    ASSERT_TRUE(waitForDeleteDone());

    for (const QString& name :
         {QStringLiteral("a.tmp"), QStringLiteral("b.tmp"), QStringLiteral("c.tmp")}) {
        const QString path = root + name;
        EXPECT_EQ(QFile::exists(path), path == keptPath) << name.toStdString();
        EXPECT_EQ(inTrash(path), path != keptPath) << name.toStdString();
    }
    // Every checked file went, so the figures are the selection totals.
    expectOverview(QStringLiteral("2"), selected);
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Quick Clean]") + selected);
    EXPECT_EQ(quick()->deleteProgress()->text(), QStringLiteral("Delete completed."));
    EXPECT_EQ(quick()->list().rowCount(), 0);
}

TEST_F(DeleteFlowTest, DeepDeletePermanentlyWithAFileThatCannotGo)
{
    // Files of the proc filesystem can be neither trashed nor removed.
    const QString proc = QStringLiteral("/proc/sys/kernel/random/");
    if (!QFile::exists(proc + QStringLiteral("uuid")))
        GTEST_SKIP() << "no /proc/sys/kernel/random/uuid";
    writeScanTypes({QStringLiteral("*.tmp"), QStringLiteral("uuid")});
    IniFile(dataFile(QStringLiteral("config.ini")))
        .writeFlag(QStringLiteral("General"), QStringLiteral("delete"), false);
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("b.tmp"), 1025}});
    chooseDrives({root, proc});
    m_runs->TabSheet4()->drives().setAllChecked(true);
    m_runs->SpeedButton4Click();
    ASSERT_TRUE(waitForScanEnd(deep()));
    ASSERT_EQ(deep()->list().rowCount(), 3);
    EXPECT_EQ(deep()->selectFiles()->text(), QStringLiteral("3"));

    m_runs->setScanDeleteClick();
    EXPECT_FALSE(deep()->cancelButton()->isEnabled());
    EXPECT_FALSE(deep()->deleteButton()->isEnabled());
    ASSERT_TRUE(waitForDeleteDone());

    EXPECT_FALSE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_FALSE(inTrash(root + QStringLiteral("a.tmp")));
    EXPECT_TRUE(QFile::exists(proc + QStringLiteral("uuid")));
    // Only the two files really removed are recorded: 3 KiB + 2 KiB.
    expectOverview(QStringLiteral("2"), QStringLiteral("5 KB  [0 MB ]"));
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Deep Clean]5 KB  [0 MB ]"));
    // The Deep Clean page keeps "Delete completed." in its total until the next match.
    EXPECT_EQ(deep()->totalFiles()->text(), QStringLiteral("Delete completed."));
    EXPECT_EQ(deep()->selectFiles()->text(), QStringLiteral("3"));
}

TEST_F(DeleteFlowTest, NameThatIsNotUtf8IsDeletedByItsExactBytes)
{
    // For good: the trash would keep a name that the test folder's clean-up cannot spell.
    IniFile(dataFile(QStringLiteral("config.ini")))
        .writeFlag(QStringLiteral("General"), QStringLiteral("delete"), false);
    const QString root = makeTree({});
    const QByteArray name = QFile::encodeName(root) + "bad-\xff\xfe.tmp";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    quickScan(root);
    ASSERT_EQ(quick()->list().rowCount(), 1);
    m_runs->fastSPDeleteClick();
    ASSERT_TRUE(waitForDeleteDone());
    EXPECT_NE(::access(name.constData(), F_OK), 0);
    EXPECT_EQ(overview("max"), QStringLiteral("1"));
}
