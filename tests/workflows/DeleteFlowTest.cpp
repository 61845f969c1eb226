#include "tests/workflows/CleanRunsFixture.h"

#include "engine/clean/CleanUndo.h"
#include "engine/clean/DeleteWorker.h"
#include "engine/results/EntryTexts.h"
#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/CostlyCaches.h"
#include "platform/text/IniFile.h"
#include "settings/CleanTotalsText.h"
#include "settings/ScanHistory.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/HistoryRows.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TrashContents.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"
#include "workflows/SelectionTotals.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers the question before a delete for good with "Delete", and any other box with OK.
void answerDelete(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QStringLiteral("Delete")) {
            button->click();
            return;
        }
    }
    box->accept();
}

} // namespace

class DeleteFlowTest : public CleanRunsTest {
protected:
    void TearDown() override
    {
        CleanRunsTest::TearDown();
        for (const QString& mount : std::as_const(m_mounts))
            PrivateMount::unmount(mount);
        for (const QString& folder : std::as_const(m_lockedFolders))
            ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    void deleteForGood() const
    {
        IniFile(dataFile(QStringLiteral("config.ini")))
            .writeFlag(QStringLiteral("General"), QStringLiteral("delete"), false);
    }

    // A folder with these files that no delete can remove: for root, who passes every
    // permission, a read-only bind mount of it (a private one, see PrivateMount); for
    // anyone else, a folder without write permission. Its path ends in "/"; empty, with
    // `why` set, when neither can be made.
    QString lockedFolder(const QList<std::pair<QString, qint64>>& files, QString& why)
    {
        const QString tree = makeTree(files);
        if (::geteuid() != 0) {
            m_lockedFolders += tree;
            ::chmod(QFile::encodeName(tree).constData(), 0555);
            return tree;
        }
        const QString mount = TestEnvironment::makeFolder(QStringLiteral("locked"));
        if (!PrivateMount::bindMount(tree, mount)) {
            why = QStringLiteral("no bind mount: ") + PrivateMount::unavailableReason();
            return {};
        }
        m_mounts += mount;
        if (::mount(nullptr, QFile::encodeName(mount).constData(), nullptr,
                    MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            why = QStringLiteral("the bind mount cannot be made read-only");
            return {};
        }
        return mount + u'/';
    }

    QString overview(const char* key) const
    {
        return IniFile(dataFile(QStringLiteral("config.ini")))
            .readText(QStringLiteral("Overview"), QString::fromLatin1(key));
    }

    // The overview right after a delete: the recorded figures, the health word and the time
    // just written. `split` says what was freed and what moved to the trash; a delete that
    // only moved files to the trash freed nothing, and the word stays "Bad" in a new data
    // folder.
    void expectOverview(const QString& count, const QString& size, const QString& split)
    {
        EXPECT_EQ(overview("max"), count);
        EXPECT_EQ(overview("size"), size);
        EXPECT_EQ(m_processed.text(), count);
        EXPECT_EQ(m_cleaned.text(), split);
        const bool onlyMoved = split.endsWith(QStringLiteral("moved to the trash")) &&
                               !split.contains(QStringLiteral("freed"));
        EXPECT_EQ(m_state.text(), onlyMoved ? QStringLiteral("Bad") : QStringLiteral("Best"));
        const QDateTime now = QDateTime::currentDateTime();
        EXPECT_TRUE(m_lastClear.text() == now.toString(QStringLiteral("yyyy-MM-dd hh:mm")) ||
                    m_lastClear.text() ==
                        now.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd hh:mm")))
            << m_lastClear.text().toStdString();
        EXPECT_EQ(m_outer->currentIndex(), 0);
        EXPECT_TRUE(m_overviewButton->isEnabled());
        EXPECT_TRUE(m_settingsButton->isEnabled());
    }

    QStringList m_mounts;        // undone after the test
    QStringList m_lockedFolders; // made writable again after the test
};

// The window is told at the step where each thing happened: a Quick Clean's start, its
// scan's end after Delete is enabled, Cancel's return to the overview before the clean is
// recorded and before the progress is hidden, and the recorded clean last.
TEST_F(DeleteFlowTest, TheWindowIsToldAtEachStepOfAQuickClean)
{
    setQuickRoots({makeTree({{QStringLiteral("a.tmp"), 3000}})});
    QStringList steps;    // each signal with what was done when it came
    const QObject noting; // ends the noting with the test, before the Cancel of TearDown
    const auto note = [this, &steps, &noting](auto signal, auto state) {
        QObject::connect(
            m_runs.get(), signal, &noting, [&steps, state] { steps += state(); },
            Qt::DirectConnection);
    };
    const auto progress = [this]() -> QString {
        return quick()->deleteProgress()->isVisibleTo(quick()) ? QStringLiteral("progress shown")
                                                               : QStringLiteral("progress hidden");
    };
    const auto recorded = [this]() -> QString {
        return QStringLiteral("max '%1', history %2")
            .arg(overview("max"))
            .arg(m_history.rowCount());
    };
    note(&CleanRuns::runPagesOpened, []() -> QString { return QStringLiteral("runPagesOpened"); });
    note(&CleanRuns::runStarted, []() -> QString { return QStringLiteral("runStarted"); });
    note(&CleanRuns::scanCompleted, [this]() -> QString {
        return quick()->deleteButton()->isEnabled()
                   ? QStringLiteral("scanCompleted, Delete enabled")
                   : QStringLiteral("scanCompleted, Delete disabled");
    });
    note(&CleanRuns::runEnded, [=, this]() -> QString {
        return QStringLiteral("runEnded, rows %1, ").arg(quick()->list().rowCount()) + progress() +
               QStringLiteral(", ") + recorded();
    });
    note(&CleanRuns::cleanRecorded, [=]() -> QString {
        return QStringLiteral("cleanRecorded, ") + progress() + QStringLiteral(", ") + recorded();
    });

    m_runs->quickCleanClicked();
    ASSERT_TRUE(waitForScanEnd(quick()));
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    EXPECT_EQ(steps, (QStringList{
                         QStringLiteral("runPagesOpened"),
                         QStringLiteral("runStarted"),
                         QStringLiteral("scanCompleted, Delete enabled"),
                         QStringLiteral("runEnded, rows 0, progress shown, max '', history 0"),
                         QStringLiteral("cleanRecorded, progress hidden, max '1', history 1"),
                     }));
    EXPECT_EQ(m_signals,
              (QStringList{QStringLiteral("runPagesOpened"), QStringLiteral("runStarted"),
                           QStringLiteral("scanCompleted(true)"), QStringLiteral("runEnded"),
                           QStringLiteral("cleanRecorded")}));
}

TEST_F(DeleteFlowTest, DeleteWithEveryRowUncheckedRecordsZero)
{
    const QString root = makeTree({{QStringLiteral("a.tmp"), 10}, {QStringLiteral("b.tmp"), 20}});
    quickScan(root);
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(quick()->selectSize()->text(), QStringLiteral("0 bytes"));

    // Even deleting for good asks nothing, and nothing is reported: nothing was checked.
    deleteForGood();
    ModalWindows modal;
    QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
    EXPECT_FALSE(quick()->cancelButton()->isEnabled());
    EXPECT_FALSE(quick()->deleteButton()->isEnabled());
    ASSERT_TRUE(waitForDeleteDone());

    EXPECT_TRUE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("b.tmp")));
    EXPECT_EQ(quick()->list().rowCount(), 0);
    EXPECT_FALSE(quick()->deleteProgress()->isVisibleTo(quick()));
    expectOverview(QStringLiteral("0"), QStringLiteral("0  KB  [0 MB ]"),
                   QStringLiteral("nothing removed"));
    ASSERT_EQ(m_history.rowCount(), 1);
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Quick Clean] nothing removed"));
    // The selection labels still show the totals as selected before the delete.
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));
    // A report box is shown before the delete's last step ends: it would be up by now.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(modal.boxTexts().isEmpty());
    EXPECT_TRUE(modal.windowTitles().isEmpty());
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
    const qint64 selected = quick()->selection().checkedBytes();
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(selected));
    EXPECT_EQ(quick()->selectSize()->toolTip(), EntryTexts::exactSizeText(selected));
    qint64 kib = 0; // what the clean counts: each file's whole KiB
    for (int row = 0; row < quick()->list().rowCount(); ++row) {
        if (quick()->list().isChecked(row))
            kib += EntryTexts::kibOf(quick()->list().sizeOf(row));
    }

    m_runs->quickDeleteClicked();
    DeleteWorker* worker = m_runs->deleteWorker();
    ASSERT_NE(worker, nullptr);
    // A second click while the worker runs changes nothing.
    m_runs->quickDeleteClicked();
    EXPECT_EQ(m_runs->deleteWorker(), worker);
    ASSERT_TRUE(waitForDeleteDone());

    for (const QString& name :
         {QStringLiteral("a.tmp"), QStringLiteral("b.tmp"), QStringLiteral("c.tmp")}) {
        const QString path = root + name;
        EXPECT_EQ(QFile::exists(path), path == keptPath) << name.toStdString();
        EXPECT_EQ(isInTrash(QFile::encodeName(path)), path != keptPath) << name.toStdString();
    }
    // Every checked file went: the stored forms keep KB, what is shown reads in binary units.
    const QString moved = CleanTotalsText::splitText(0, kib * 1024);
    expectOverview(QStringLiteral("2"), QStringLiteral("%1 KB  [0 MB ]").arg(kib), moved);
    EXPECT_EQ(m_history.subItem(0, 0),
              QStringLiteral("[Quick Clean] %1 KB moved to the trash").arg(kib));
    EXPECT_EQ(quick()->deleteProgress()->text(),
              QStringLiteral("Delete completed: ") + moved + u'.');
    EXPECT_EQ(quick()->list().rowCount(), 0);
}

// A matching folder is one row that takes all it holds: its size, the selection, the
// question and the record count what is inside.
TEST_F(DeleteFlowTest, AFolderRowCountsAllItHoldsEverywhere)
{
    writeScanTypes({QStringLiteral("*.tmp")});
    deleteForGood();
    const QString root = makeTree({{QStringLiteral("a.tmp"), 3000},
                                   {QStringLiteral("cache.tmp/one"), 200 * 1024},
                                   {QStringLiteral("cache.tmp/deeper/two.tmp"), 250 * 1024}});
    chooseDrives({root});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    ASSERT_TRUE(waitForScanEnd(deep()));
    ASSERT_EQ(deep()->list().rowCount(), 2);
    const int folderRow = deep()->list().isFolder(0) ? 0 : 1;
    EXPECT_EQ(deep()->list().sizeOf(folderRow), 450 * 1024);
    EXPECT_EQ(deep()->list().subItem(folderRow, 1), QStringLiteral("450.0 KiB"));

    const qint64 selected = deep()->selection().checkedBytes();
    ModalWindows modal(answerDelete);
    m_runs->deepDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));
    EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("1 folder and 1 file, ") +
                                             EntryTexts::sizeText(selected)))
        << modal.boxTexts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("cache.tmp")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("a.tmp")));
    expectOverview(QStringLiteral("2"), QStringLiteral("453 KB  [0 MB ]"),
                   QStringLiteral("453.0 KiB freed"));
}

TEST_F(DeleteFlowTest, DeepDeletePermanentlyWithAFileThatCannotGo)
{
    // Files of the proc filesystem can be neither trashed nor removed.
    const QString proc = QStringLiteral("/proc/sys/kernel/random/");
    if (!QFile::exists(proc + QStringLiteral("uuid")))
        GTEST_SKIP() << "no /proc/sys/kernel/random/uuid";
    writeScanTypes({QStringLiteral("*.tmp"), QStringLiteral("uuid")});
    deleteForGood();
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("b.tmp"), 1025}});
    chooseDrives({root, proc});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    ASSERT_TRUE(waitForScanEnd(deep()));
    ASSERT_EQ(deep()->list().rowCount(), 3);
    EXPECT_EQ(deep()->selectFiles()->text(), QStringLiteral("3"));

    ModalWindows modal(answerDelete);
    m_runs->deepDeleteClicked();
    EXPECT_FALSE(deep()->cancelButton()->isEnabled());
    EXPECT_FALSE(deep()->deleteButton()->isEnabled());
    ASSERT_TRUE(waitForDeleteDone());
    // The question first, then the report of the file that stayed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 2; }));
    EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("Selected files: 3")));
    EXPECT_TRUE(modal.boxTexts()[1].startsWith(QStringLiteral("1 file could not be removed.")));
    EXPECT_TRUE(
        modal.boxTexts()[1].contains(QStringLiteral("\n  ") + proc + QStringLiteral("uuid")));

    EXPECT_FALSE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_FALSE(isInTrash(QFile::encodeName(root + QStringLiteral("a.tmp"))));
    EXPECT_TRUE(QFile::exists(proc + QStringLiteral("uuid")));
    // Only the two files really removed are recorded: 3 KiB + 2 KiB.
    expectOverview(QStringLiteral("2"), QStringLiteral("5 KB  [0 MB ]"),
                   QStringLiteral("5.0 KiB freed"));
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Deep Clean] 5 KB freed"));
    // The Deep Clean page keeps "Delete completed: ..." in its total until the next match.
    EXPECT_EQ(deep()->totalFiles()->text(), QStringLiteral("Delete completed: 5.0 KiB freed."));
    EXPECT_EQ(deep()->selectFiles()->text(), QStringLiteral("3"));
}

TEST_F(DeleteFlowTest, NameThatIsNotUtf8IsDeletedByItsExactBytes)
{
    // For good: the trash would keep a name that the test folder's clean-up cannot spell.
    deleteForGood();
    const QString root = makeTree({});
    const QByteArray name = QFile::encodeName(root) + "bad-\xff\xfe.tmp";
    FixtureEntries::makeFile(name, {});
    quickScan(root);
    ASSERT_EQ(quick()->list().rowCount(), 1);
    ModalWindows modal(answerDelete);
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    EXPECT_NE(::access(name.constData(), F_OK), 0);
    EXPECT_EQ(overview("max"), QStringLiteral("1"));
}

// What a delete records is each removed file's own size in whole KiB, taken from its entry:
// three files of one byte are 3 KB; a sorted list records the same.
TEST_F(DeleteFlowTest, TheRecordSumsTheKiBOfEachRemovedFilesBytes)
{
    deleteForGood();
    quickScan(makeTree({{QStringLiteral("a.tmp"), 1},
                        {QStringLiteral("b.tmp"), 1},
                        {QStringLiteral("c.tmp"), 1},
                        {QStringLiteral("d.tmp"), 1025},
                        {QStringLiteral("e.tmp"), (5LL << 30) + 1}}));
    quick()->list().sort(ResultListModel::SizeColumn, Qt::DescendingOrder);
    ModalWindows modal(answerDelete);
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    // 3 × 1 + 2 + 5242881 KiB.
    expectOverview(QStringLiteral("5"), QStringLiteral("5242886 KB  [5120 MB ]"),
                   QStringLiteral("5.0 GiB freed"));
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Quick Clean] 5.0 GB freed"));
}

TEST_F(DeleteFlowTest, FilesThatCannotGoAreToldAndLeftOutOfTheRecord)
{
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("b.tmp"), 5000}});
    QString why;
    const QString locked =
        lockedFolder({{QStringLiteral("c.tmp"), 100}, {QStringLiteral("d.tmp"), 2048}}, why);
    if (locked.isEmpty())
        GTEST_SKIP() << why.toStdString();
    setQuickRoots({root, locked});
    m_runs->quickCleanClicked();
    ASSERT_TRUE(waitForScanEnd(quick()));
    ASSERT_EQ(quick()->list().rowCount(), 4);

    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalWindows modal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        box->accept();
    });
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));

    const QString text = modal.boxTexts()[0];
    EXPECT_EQ(title, QStringLiteral("Vantrel Brushwinder"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(text.startsWith(QStringLiteral("2 files could not be removed.\n\n")))
        << qPrintable(text);
    // Both under one reason, each named.
    EXPECT_TRUE(text.contains(QStringLiteral(" (2 files):\n"))) << qPrintable(text);
    for (const QString& name : {QStringLiteral("c.tmp"), QStringLiteral("d.tmp")}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\n  ") + locked + name)) << qPrintable(text);
        EXPECT_TRUE(QFile::exists(locked + name));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("a.tmp")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("b.tmp")));
    // Only the two files removed are recorded: 3 KiB + 5 KiB.
    expectOverview(QStringLiteral("2"), QStringLiteral("8 KB  [0 MB ]"),
                   QStringLiteral("8.0 KiB moved to the trash"));
    ASSERT_EQ(m_history.rowCount(), 1);
    EXPECT_EQ(m_history.subItem(0, 0), QStringLiteral("[Quick Clean] 8 KB moved to the trash"));
}

TEST_F(DeleteFlowTest, ADeleteThatRemovedNothingIsNotRecorded)
{
    const QByteArray status = "[Overview]\r\nsize=7 KB  [0 MB ]\r\nmax=3\r\n"
                              "fixLasttime=2024-01-02 10:00\r\n";
    writeDataFile(QStringLiteral("config.ini"), status);
    m_history.appendRow({false,
                         QStringLiteral("2024-01-02 10:00:00"),
                         {QStringLiteral("[Quick Clean]7 KB  [0 MB ]")}});
    const QStringList labels{QStringLiteral("3"), QStringLiteral("7 KB  [0 MB ]"),
                             QStringLiteral("2024-01-02 10:00"), QStringLiteral("Bad")};
    QLabel* const overviewLabels[] = {&m_processed, &m_cleaned, &m_lastClear, &m_state};
    for (int i = 0; i < 4; ++i)
        overviewLabels[i]->setText(labels[i]);

    QString why;
    const QString locked = lockedFolder({{QStringLiteral("c.tmp"), 100}}, why);
    if (locked.isEmpty())
        GTEST_SKIP() << why.toStdString();
    quickScan(locked);
    ASSERT_EQ(quick()->list().rowCount(), 1);
    ModalWindows modal;
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));

    const QString text = modal.boxTexts()[0];
    EXPECT_TRUE(text.startsWith(QStringLiteral("1 file could not be removed.\n\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nNothing was removed, so no clean is recorded.")));
    EXPECT_TRUE(QFile::exists(locked + QStringLiteral("c.tmp")));
    EXPECT_EQ(readDataFile(QStringLiteral("config.ini")), status);
    EXPECT_EQ(m_history.rowCount(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(overviewLabels[i]->text(), labels[i]);
    EXPECT_EQ(m_outer->currentIndex(), 0);
}

TEST_F(DeleteFlowTest, AFileGoneSinceTheScanIsTold)
{
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 1000}, {QStringLiteral("b.tmp"), 2000}});
    quickScan(root);
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("b.tmp")));
    ModalWindows modal;
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));
    EXPECT_TRUE(modal.boxTexts()[0].startsWith(QStringLiteral("1 file could not be removed.\n\n")));
    EXPECT_TRUE(
        modal.boxTexts()[0].contains(QStringLiteral("\n  ") + root + QStringLiteral("b.tmp")));
    expectOverview(QStringLiteral("1"), QStringLiteral("1 KB  [0 MB ]"),
                   QStringLiteral("1.0 KiB moved to the trash"));
}

// config.ini cannot be written (a folder stands in its place, which stops root too): the
// files are gone, the history keeps the clean and the box says it could not be recorded.
// A data file the record could not replace is found before anything moves.
TEST_F(DeleteFlowTest, ACleanThatCannotBeRecordedMovesNothing)
{
    for (const QString& name : {QStringLiteral("config.ini"), QStringLiteral("lastcleantrash")}) {
        SCOPED_TRACE(qPrintable(name));
        ASSERT_TRUE(QDir().mkpath(dataFile(name)));
        const QString root = makeTree({{QStringLiteral("a.tmp"), 1000}});
        quickScan(root);
        ModalWindows modal;
        m_runs->quickDeleteClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !modal.boxTexts().isEmpty(); }));

        const QString text = modal.boxTexts()[0];
        EXPECT_TRUE(text.contains(name + QStringLiteral("\". It is a folder")))
            << qPrintable(text);
        EXPECT_TRUE(QFile::exists(root + QStringLiteral("a.tmp")));
        EXPECT_EQ(m_history.rowCount(), 0);
        EXPECT_TRUE(quick()->deleteButton()->isEnabled());
        QDir(dataFile(name)).removeRecursively();
    }
}

// Deleting for good asks first, with the selection's figures; Cancel is the default and
// changes nothing, Delete deletes.
TEST_F(DeleteFlowTest, DeleteForGoodAsksFirst)
{
    deleteForGood();
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("b.tmp"), 5000}});
    quickScan(root);

    QString title, informative, defaultText;
    QStringList buttons;
    auto cancelling = std::make_unique<ModalWindows>([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        informative = box->informativeText();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons())
            buttons += button->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(cancelling->boxTexts().size(), 1);
    const QString question = cancelling->boxTexts()[0];
    cancelling.reset();
    EXPECT_EQ(title, QStringLiteral("Vantrel Brushwinder"));
    EXPECT_TRUE(question.contains(QStringLiteral("Selected files: 2\n")));
    EXPECT_TRUE(question.endsWith(QStringLiteral("Selected size: 7.8 KiB")));
    EXPECT_EQ(informative, QStringLiteral("This cannot be undone."));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Delete")}));
    EXPECT_EQ(defaultText, QStringLiteral("Cancel"));

    EXPECT_EQ(m_runs->deleteWorker(), nullptr);
    EXPECT_TRUE(quick()->deleteButton()->isEnabled());
    EXPECT_TRUE(quick()->cancelButton()->isEnabled());
    EXPECT_EQ(quick()->list().rowCount(), 2);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))) &&
                 readDataFile(QStringLiteral("config.ini")).contains("[Overview]"));

    {
        ModalWindows deleting(answerDelete);
        QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
        ASSERT_EQ(deleting.boxTexts().size(), 1);
        ASSERT_TRUE(waitForDeleteDone());
    }
    for (const QString& name : {QStringLiteral("a.tmp"), QStringLiteral("b.tmp")}) {
        EXPECT_FALSE(QFile::exists(root + name));
        EXPECT_FALSE(isInTrash(QFile::encodeName(root + name)));
    }
    expectOverview(QStringLiteral("2"), QStringLiteral("8 KB  [0 MB ]"),
                   QStringLiteral("8.0 KiB freed"));
}

// The window's undo: a clean to the trash records its entries, and the history page's
// Restore puts each back byte for byte, then has nothing left to restore.
TEST_F(DeleteFlowTest, ACleanToTheTrashIsRestoredFromTheHistoryPage)
{
    const QString root =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("sub/b.tmp"), 5000}});
    QHash<QString, QByteArray> contents;
    for (const QString& name : {QStringLiteral("a.tmp"), QStringLiteral("sub/b.tmp")})
        contents[root + name] = FixtureEntries::readFile(root + name);
    HistoryPage page;
    EXPECT_FALSE(page.restoreButton()->isEnabled());
    quickScan(root);
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    for (auto file = contents.cbegin(); file != contents.cend(); ++file)
        ASSERT_TRUE(isInTrash(QFile::encodeName(file.key())));
    EXPECT_EQ(CleanUndo::read(QStringLiteral("lastcleantrash")).size(), 2);

    page.updateRestore();
    ASSERT_TRUE(page.restoreButton()->isEnabled());
    ModalWindows modal;
    QTest::mouseClick(page.restoreButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));
    EXPECT_EQ(modal.boxTexts()[0], QStringLiteral("Restored 2 of 2 entries of the last clean."));
    for (auto file = contents.cbegin(); file != contents.cend(); ++file) {
        EXPECT_EQ(FixtureEntries::readFile(file.key()), file.value());
        EXPECT_FALSE(isInTrash(QFile::encodeName(file.key())));
    }
    EXPECT_FALSE(page.restoreButton()->isEnabled());
}

// A cache in the trash frees nothing and is never restored: a delete to the trash asks
// before it deletes the cache for good beside the file it moves to the trash, tells the two
// apart after it, and the history page's Restore says the cache cannot come back.
TEST_F(DeleteFlowTest, ADeleteToTheTrashTakesACacheForGoodAndSaysSo)
{
    writeScanTypes({QStringLiteral("*.tmp"), QStringLiteral("~/.cache/freed-at-once/*")});
    const QString cache =
        qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/freed-at-once/blob");
    FixtureEntries::makeFile(cache + QStringLiteral("/one"), QByteArray(3000, 'c'));
    const QString root = makeTree({{QStringLiteral("a.tmp"), 1025}});
    quickScan(root);
    ASSERT_EQ(quick()->list().rowCount(), 2);

    QString question, informative;
    {
        ModalWindows cancelling([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            question = box->text();
            informative = box->informativeText();
            box->button(QMessageBox::Cancel)->click();
        });
        QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
    }
    EXPECT_EQ(question, QStringLiteral("Delete part of the selection for good?\n"
                                       "Freed at once, for good: 1 folder, 2.9 KiB\n"
                                       "Moved to the trash: 1 file, 1.0 KiB\n"
                                       "Caches and old trash items go for good: in the trash they "
                                       "would free nothing.\n\n"
                                       "Selected files: 2\nSelected size: 3.9 KiB"));
    EXPECT_EQ(informative, QStringLiteral("What goes for good cannot be undone."));
    EXPECT_TRUE(QFile::exists(cache));
    EXPECT_EQ(m_runs->deleteWorker(), nullptr);

    {
        ModalWindows deleting(answerDelete);
        QTest::mouseClick(quick()->deleteButton(), Qt::LeftButton);
        ASSERT_TRUE(waitForDeleteDone());
        EXPECT_EQ(deleting.boxTexts(), QStringList{question});
    }
    EXPECT_FALSE(QFile::exists(cache));
    EXPECT_FALSE(isInTrash(QFile::encodeName(cache)));
    EXPECT_TRUE(isInTrash(QFile::encodeName(root + QStringLiteral("a.tmp"))));
    const QString split = QStringLiteral("3.0 KiB freed, 2.0 KiB moved to the trash");
    expectOverview(QStringLiteral("2"), QStringLiteral("5 KB  [0 MB ]"), split);
    EXPECT_EQ(m_history.subItem(0, 0),
              QStringLiteral("[Quick Clean] 3 KB freed, 2 KB moved to the trash"));
    EXPECT_EQ(quick()->deleteProgress()->text(),
              QStringLiteral("Delete completed: ") + split + u'.');

    HistoryPage page;
    page.updateRestore();
    ASSERT_TRUE(page.restoreButton()->isEnabled());
    const QString note = QStringLiteral("The last clean deleted 3.0 KiB for good, which cannot be "
                                        "restored (caches always go for good: in the trash they "
                                        "would free nothing).");
    EXPECT_TRUE(page.restoreButton()->toolTip().endsWith(note));
    ModalWindows restoring;
    QTest::mouseClick(page.restoreButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return restoring.boxTexts().size() == 1; }));
    EXPECT_EQ(restoring.boxTexts()[0],
              QStringLiteral("Restored 1 of 1 entries of the last clean.\n\n") + note);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("a.tmp")));
    EXPECT_FALSE(QFile::exists(cache));
}

// A cache that takes long or costs money to fetch again is listed unticked, its row says why,
// and a delete leaves it where it is.
TEST_F(DeleteFlowTest, ACostlyCacheIsListedUntickedAndTheDeleteLeavesIt)
{
    const QString root = makeTree({{QStringLiteral("a.tmp"), 1025}});
    quickScan(root);
    // Listed as the walk lists a costly cache home's entry.
    const QByteArray costly = QFile::encodeName(
        TestEnvironment::makeFolder(QStringLiteral("cache")) + QStringLiteral("/huggingface"));
    FixtureEntries::makeFile(costly + "/hub/model.bin", QByteArray(5000, 'w'));
    ResultListModel& list = quick()->list();
    FoundEntry entry =
        FixtureEntries::foundEntryOf(costly, costly.lastIndexOf('/') + 1, *list.folders());
    entry.costlyToFetch = true;
    list.appendMatches({{false, entry, QStringLiteral("[cache homes]"), list.folders()}});
    ASSERT_EQ(list.rowCount(), 2);

    EXPECT_FALSE(list.isChecked(1));
    EXPECT_EQ(list.data(list.index(1, ResultListModel::PathColumn), Qt::ToolTipRole).toString(),
              CostlyCaches::reason());
    quick()->flush();
    quick()->writeSelectionTotals();
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("1"));
    EXPECT_EQ(quick()->selectSize()->text(), QStringLiteral("1.0 KiB"));

    ModalWindows modal; // nothing goes for good: a delete to the trash asks nothing
    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    EXPECT_TRUE(modal.boxTexts().isEmpty());
    EXPECT_TRUE(FixtureEntries::exists(costly + "/hub/model.bin"));
    EXPECT_FALSE(isInTrash(costly));
    EXPECT_TRUE(isInTrash(QFile::encodeName(root + QStringLiteral("a.tmp"))));
    EXPECT_EQ(overview("max"), QStringLiteral("1"));
    FixtureEntries::removeTree(costly);
}

// The window and the command line run one clean: the same tree, the same types, the same
// records. Each cleans a copy of the tree, with a folder row among the files, into the same
// data folder in turn, and each leaves the same figures in config.ini and the same report in
// the history.
TEST_F(DeleteFlowTest, TheWindowAndTheCommandLineRecordTheSameClean)
{
    writeScanTypes({QStringLiteral("*.tmp"), QStringLiteral("*~")});
    deleteForGood();
    const QList<std::pair<QString, qint64>> files{{QStringLiteral("a.tmp"), 3000},
                                                  {QStringLiteral("notes.txt~"), 1025},
                                                  {QStringLiteral("keep.txt"), 500},
                                                  {QStringLiteral("cache.tmp/one"), 200 * 1024},
                                                  {QStringLiteral("sub/deep/b.tmp"), 1}};
    struct Record {
        QString count, size, freed, moved, report;
        bool operator==(const Record&) const = default;
    };
    // The figures in config.ini and the report of the one history row, then a fresh start.
    const auto recorded = [this](const CheckableListModel& history) {
        Record record{overview("max"), overview("size"), overview("freed"), overview("moved"),
                      history.rowCount() == 1 ? history.subItem(0, 0) : QString()};
        for (const char* file : {"config.ini", "scanhistoryfile"})
            QFile::remove(dataFile(QString::fromLatin1(file)));
        deleteForGood();
        return record;
    };

    const QString windowTree = makeTree(files);
    chooseDrives({windowTree});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    ASSERT_TRUE(waitForScanEnd(deep()));
    ModalWindows modal(answerDelete);
    m_runs->deepDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());
    const Record byWindow = recorded(m_history);

    const QString commandTree = makeTree(files);
    const QString program = dataFile(QStringLiteral("brushwinder"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRUSHWINDER_CLI), program));
    QProcess clean;
    clean.start(program, {QStringLiteral("clean"), QStringLiteral("--yes"),
                          QStringLiteral("--deep"), commandTree});
    ASSERT_TRUE(clean.waitForFinished(60000));
    ASSERT_EQ(clean.exitCode(), 0) << clean.readAllStandardError().constData();
    QList<HistoryRow> rows;
    ScanHistory().LoadHistory(QStringLiteral("scanhistoryfile"), rows);
    CheckableListModel history{{QString(), QString()}};
    HistoryRows::append(history, rows);
    const Record byCommandLine = recorded(history);

    EXPECT_EQ(byWindow.count, QStringLiteral("4"));
    EXPECT_TRUE(byWindow.report.startsWith(QStringLiteral("[Deep Clean]")))
        << byWindow.report.toStdString();
    EXPECT_EQ(byWindow, byCommandLine)
        << "window: " << byWindow.count.toStdString() << " | " << byWindow.size.toStdString()
        << " | " << byWindow.report.toStdString()
        << "\ncommand line: " << byCommandLine.count.toStdString() << " | "
        << byCommandLine.size.toStdString() << " | " << byCommandLine.report.toStdString();
}

// The delete's bar counts the checked entries and reaches their number, and the text beside
// it counts their bytes too; an unchecked row counts for neither.
TEST_F(DeleteFlowTest, TheDeleteProgressCountsTheCheckedEntriesToTheirTotal)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QString root = makeTree({{QStringLiteral("a.tmp"), 3000},
                                   {QStringLiteral("b.tmp"), 5000},
                                   {QStringLiteral("c.tmp"), 100}});
    quickScan(root);
    for (int row = 0; row < quick()->list().rowCount(); ++row)
        quick()->list().setChecked(row, quick()->list().caption(row) != u"c.tmp");
    QStringList shown; // as the run ends, before the progress is hidden
    const QObject noting;
    QObject::connect(
        m_runs.get(), &CleanRuns::runEnded, &noting,
        [&] {
            const QProgressBar* bar = quick()->deleteBar();
            shown = {QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum()),
                     quick()->deleteCounts()->text(),
                     bar->isVisibleTo(quick()) ? QStringLiteral("shown") : QStringLiteral("hidden")};
        },
        Qt::DirectConnection);

    m_runs->quickDeleteClicked();
    ASSERT_TRUE(waitForDeleteDone());

    EXPECT_EQ(shown, (QStringList{QStringLiteral("2/2"),
                                  QStringLiteral("2 of 2 entries, 7.8 KiB of 7.8 KiB"),
                                  QStringLiteral("shown")}));
    EXPECT_FALSE(quick()->deleteBar()->isVisibleTo(quick()));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("c.tmp")));
}
