/*
 * Takes quick and deep cleans through their pages and checks labels, buttons, lists and signals on
 * the way. A test usually builds a small file tree, makes it a quick root or a drive, calls the
 * click handlers and then waits with the event loop running, because a worker's rows and its final
 * report arrive through that loop. What a start or a late report does depends on which ScanWorker
 * is the current one, and the tests on cancelling and restarting pin those cases. Tests that pause
 * or drop a scan midway use heldRoots(), since a small tree could be finished before they act.
 */
#include "tests/workflows/CleanRunsFixture.h"

#include "engine/results/EntryTexts.h"
#include "engine/results/FileDate.h"
#include "engine/scan/DriveList.h"
#include "engine/scan/ScanWorker.h"
#include "widgets/AnimateControl.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

// Positions in the runs' pages(); the numbers must keep the order in which the pages are stacked
// there.
enum { QuickResults = 0, DriveChoice = 1, DeepResults = 2 };

// Whether a button shows where it sits (the page itself may be hidden).
bool shown(QWidget* widget)
{
    // isVisible() would be false for each button on a page that is not in front; isHidden() tells
    // only whether the widget itself was hidden.
    return !widget->isHidden();
}

// What the Quick Clean page shows right after its start.
void expectResetQuickPage(ResultPage* page)
{
    // Several tests use this for a start that creates no worker: the buttons look ready for a
    // scan, but the list is empty and there is nothing to delete.
    EXPECT_TRUE(shown(page->pauseButton()));
    EXPECT_TRUE(page->pauseButton()->isEnabled());
    EXPECT_FALSE(shown(page->continueButton()));
    EXPECT_TRUE(page->cancelButton()->isEnabled());
    EXPECT_FALSE(page->deleteButton()->isEnabled());
    EXPECT_EQ(page->list().rowCount(), 0);
}

// Answers the next error box; `text` gets what it said.
void answerNextErrorBox(QString& text)
{
    // Call this before the step that opens the box. The box blocks its caller in an event loop of
    // its own, and the timer fires inside that loop. It fires once: if no message box is up by
    // then, `text` stays as it was. `text` is held by reference and must outlive the timer.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
}

} // namespace

TEST_F(CleanRunsTest, PagesStartWithTheirTextsAndStates)
{
    // The two pages start with different literals, down to the leading space in the quick page's
    // zeros, so each is compared with its own set.
    const struct {
        ResultPage* page;
        const char* scanning;
        const char* totalSize;
        const char* selectFiles;
    } pages[] = {{quick(), "Scanning", " 0", " 0"}, {deep(), "Scanning......", "0", "0"}};
    for (const auto& p : pages) {
        EXPECT_EQ(p.page->scanningPath()->text(), QString::fromLatin1(p.scanning));
        EXPECT_EQ(p.page->totalFiles()->text(), QStringLiteral("0"));
        EXPECT_EQ(p.page->totalSize()->text(), QString::fromLatin1(p.totalSize));
        EXPECT_EQ(p.page->selectFiles()->text(), QString::fromLatin1(p.selectFiles));
        EXPECT_EQ(p.page->selectSize()->text(), QStringLiteral("0"));
        EXPECT_FALSE(shown(p.page->deleteProgress()));
        EXPECT_TRUE(p.page->selectAllBox()->isChecked());
        EXPECT_TRUE(shown(p.page->pauseButton()));
        EXPECT_FALSE(shown(p.page->continueButton()));
        EXPECT_FALSE(p.page->deleteButton()->isEnabled());
        EXPECT_FALSE(p.page->animation()->isPlaying());
    }
    // The drive page starts unticked, unlike the result pages: found files are selected from the
    // start, while drives have to be chosen.
    EXPECT_FALSE(m_runs->driveChoicePage()->selectAllBox()->isChecked());
    EXPECT_EQ(m_runs->driveChoicePage()->message()->text(),
              QStringLiteral("Choose the drives to search and click Next. You can then choose "
                             "which of the junk files found to delete."));
}

TEST_F(CleanRunsTest, ScanWithMatchesFillsTheListAndRaisesTheBalloon)
{
    // Two of the three files match. The empty one must get a row and count as a file too, and
    // keep.txt must leave no trace.
    const QString root = makeTree({{QStringLiteral("a.tmp"), 1500},
                                   {QStringLiteral("keep.txt"), 10},
                                   {QStringLiteral("sub/b.tmp"), 0}});
    setQuickRoots({root});
    m_runs->quickCleanClicked();
    // Outer page 0 is where a cancel returns to; page 1 holds the run pages.
    EXPECT_EQ(m_outer->currentIndex(), 1);
    EXPECT_EQ(m_runs->pages()->currentIndex(), QuickResults);
    EXPECT_FALSE(m_overviewButton->isEnabled());
    EXPECT_FALSE(m_settingsButton->isEnabled());
    EXPECT_TRUE(quick()->animation()->isPlaying());
    // No event loop has run since the click, so the signals so far are just those of the start
    // itself.
    EXPECT_EQ(m_signals,
              (QStringList{QStringLiteral("runPagesOpened"), QStringLiteral("runStarted")}));
    ASSERT_TRUE(waitForScanEnd(quick()));

    ResultListModel& list = quick()->list();
    ASSERT_EQ(list.rowCount(), 2);
    // Read back from the disk, since the file got its time when the tree was made.
    const QDateTime modified = QFileInfo(root + QStringLiteral("a.tmp")).lastModified();
    EXPECT_TRUE(list.isChecked(0));
    EXPECT_EQ(list.caption(0), QStringLiteral("a.tmp"));
    EXPECT_EQ(list.subItems(0),
              QStringList({QStringLiteral("*.tmp"), EntryTexts::sizeText(1500),
                           DateModifiedText(GetFileDate(modified.toSecsSinceEpoch())),
                           root + QStringLiteral("a.tmp")}));
    EXPECT_EQ(list.sizeOf(0), 1500);
    EXPECT_EQ(list.subItems(1).value(3), root + QStringLiteral("sub/b.tmp"));
    EXPECT_EQ(quick()->totalFiles()->text(), QStringLiteral("2"));
    // 1500 + 0: the empty file raises the count but not the size.
    const qint64 found = list.sizeOf(0) + list.sizeOf(1);
    EXPECT_EQ(quick()->totalSize()->text(), EntryTexts::sizeText(found));
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("2"));
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(found));

    // After the end there is nothing to pause or to continue, so both buttons are off and only
    // deleting is left.
    EXPECT_FALSE(quick()->pauseButton()->isEnabled());
    EXPECT_FALSE(quick()->continueButton()->isEnabled());
    EXPECT_TRUE(quick()->deleteButton()->isEnabled());
    EXPECT_FALSE(quick()->animation()->isPlaying());
    // Skips the two signals of the start checked above.
    EXPECT_EQ(m_signals.mid(2), QStringList{QStringLiteral("scanCompleted(true)")});
}

// A run without a match shows the totals of its empty list, not those of the run before.
TEST_F(CleanRunsTest, ScanWithoutMatchShowsZeroTotals)
{
    // Both pages first scan a tree with matches, so their labels hold other totals that the empty
    // run has to overwrite.
    const QString matches =
        makeTree({{QStringLiteral("a.tmp"), 3000}, {QStringLiteral("b.tmp"), 2'000'000}});
    const QString noMatch = makeTree({{QStringLiteral("readme.txt"), 10}});
    const auto expectZeroTotals = [](ResultPage* page) {
        EXPECT_EQ(page->list().rowCount(), 0);
        EXPECT_EQ(page->totalFiles()->text(), QStringLiteral("0"));
        EXPECT_EQ(page->totalSize()->text(), EntryTexts::sizeText(0));
        EXPECT_EQ(page->selectFiles()->text(), QStringLiteral("0"));
        EXPECT_EQ(page->selectSize()->text(), EntryTexts::sizeText(0));
        EXPECT_FALSE(page->pauseButton()->isEnabled());
        EXPECT_FALSE(page->continueButton()->isEnabled());
        EXPECT_FALSE(page->deleteButton()->isEnabled());
    };

    quickScan(matches);
    EXPECT_EQ(quick()->totalFiles()->text(), QStringLiteral("2"));
    EXPECT_EQ(quick()->totalSize()->text(), EntryTexts::sizeText(2'003'000));
    m_runs->cancelRunClicked();
    // From here on only the second run's signals are recorded, so the check for completions with
    // matches cannot pick up the first run's.
    m_signals.clear();
    quickScan(noMatch);
    expectZeroTotals(quick());
    EXPECT_EQ(m_signals.last(), QStringLiteral("scanCompleted(false)"));
    EXPECT_EQ(completionsWithMatches(), 0);

    for (const QString& root : {matches, noMatch}) {
        // Lets go of the worker of the run before. While one is set, even a finished one, Next
        // opens the results page without scanning.
        m_runs->cancelRunClicked();
        chooseDrives({root});
        m_runs->driveChoicePage()->drives().setAllChecked(true);
        m_runs->nextClicked();
        ASSERT_TRUE(waitForScanEnd(deep()));
    }
    expectZeroTotals(deep());
}

TEST_F(CleanRunsTest, QuickCleanWithNoCheckedRootShowsTheResetPageOnly)
{
    setQuickRoots({makeTree({{QStringLiteral("a.tmp"), 1}})});
    m_roots.setAllChecked(false);
    // A marker text: if it is still there after the click, the start did not write the totals at
    // all.
    quick()->totalFiles()->setText(QStringLiteral("earlier"));
    m_runs->quickCleanClicked();
    EXPECT_EQ(m_outer->currentIndex(), 1);
    EXPECT_EQ(m_runs->pages()->currentIndex(), QuickResults);
    expectResetQuickPage(quick());
    EXPECT_FALSE(m_overviewButton->isEnabled());
    EXPECT_FALSE(m_settingsButton->isEnabled());
    EXPECT_EQ(m_runs->scanWorker(), nullptr);
    EXPECT_FALSE(quick()->animation()->isPlaying());
    EXPECT_EQ(quick()->totalFiles()->text(), QStringLiteral("earlier"));

    // Cancel has to lead back and enable the buttons even when no worker was ever created.
    m_runs->cancelRunClicked();
    EXPECT_EQ(m_outer->currentIndex(), 0);
    EXPECT_TRUE(m_overviewButton->isEnabled());
    EXPECT_TRUE(m_settingsButton->isEnabled());
}

TEST_F(CleanRunsTest, SecondQuickCleanWithoutCancelEmptiesTheListAndScansNothing)
{
    quickScan(makeTree({{QStringLiteral("a.tmp"), 1}}));
    ScanWorker* finished = m_runs->scanWorker();
    m_runs->quickCleanClicked();
    expectResetQuickPage(quick());
    // The ended worker stays the current one until a cancel, and that is what keeps this second
    // start from creating another.
    EXPECT_EQ(m_runs->scanWorker(), finished);
    EXPECT_FALSE(quick()->animation()->isPlaying());
    // Rows come only from a worker, and the one left has ended: once the queued steps have
    // run, none can come any more.
    ASSERT_TRUE(finished->isFinished());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(quick()->list().rowCount(), 0);
}

TEST_F(CleanRunsTest, NextWithoutTickedDriveChangesNothing)
{
    chooseDrives({makeTree({{QStringLiteral("a.tmp"), 1}})});
    EXPECT_EQ(m_runs->pages()->currentIndex(), DriveChoice);
    EXPECT_TRUE(deep()->cancelButton()->isEnabled());
    // The drive is listed but its row is not ticked, so Next has nothing to scan and must leave
    // page, worker and buttons alone.
    m_runs->nextClicked();
    EXPECT_EQ(m_runs->pages()->currentIndex(), DriveChoice);
    EXPECT_EQ(m_runs->scanWorker(), nullptr);
    // Choosing drives does not lock these buttons; it takes a Next that opens the results page.
    EXPECT_TRUE(m_overviewButton->isEnabled());
    EXPECT_FALSE(deep()->animation()->isPlaying());
}

TEST_F(CleanRunsTest, DriveSelectAllAndRefill)
{
    chooseDrives({QStringLiteral("/a/"), QStringLiteral("/b/")});
    DriveChoicePage* page = m_runs->driveChoicePage();
    // Both rows are there before the click, so a single click has to tick the two of them.
    QTest::mouseClick(page->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(page->drives().checkedCount(), 2);
    // Every drive choice refills the list: the ticks are gone, the box keeps its state.
    m_runs->deepCleanClicked();
    EXPECT_EQ(page->drives().checkedCount(), 0);
    EXPECT_TRUE(page->selectAllBox()->isChecked());
}

// A drive's row shows its root, file system, type, total size and free space; a volume that
// cannot be read shows neither file system nor sizes. New drives replace the rows.
TEST_F(CleanRunsTest, DriveRowsShowWhatEachDriveIs)
{
    DriveChoicePage* page = m_runs->driveChoicePage();
    // A ticked row left from before: if showDrives only added rows or kept marks, the row count or
    // the checked count below would give it away.
    page->drives().appendRow({true, QStringLiteral("/old/"), {}});
    // Space takes the total first and the free part second: 3 GiB and 512 MiB.
    page->showDrives(
        {{QStringLiteral("/disk/"), QStringLiteral("ext4"), MountTable::DriveKind::Fixed,
          MountTable::Space{3ULL << 30, 1ULL << 29}},
         {QStringLiteral("/share/"), QString(), MountTable::DriveKind::Remote, std::nullopt}});
    const CheckableListModel& rows = page->drives();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.checkedCount(), 0);
    EXPECT_EQ(rows.checkedCaptions(), QStringList());
    EXPECT_EQ(rows.caption(0), QStringLiteral("/disk/"));
    EXPECT_EQ(rows.subItems(0),
              (QStringList{QStringLiteral("ext4"), QStringLiteral("Hard Disk"),
                           EntryTexts::sizeText(3LL << 30), EntryTexts::sizeText(1LL << 29)}));
    EXPECT_EQ(rows.caption(1), QStringLiteral("/share/"));
    // The kind of drive is known without reading the volume, so it shows while the other three
    // texts stay empty.
    EXPECT_EQ(rows.subItems(1),
              (QStringList{QString(), QStringLiteral("Network Disk"), QString(), QString()}));
}

TEST_F(CleanRunsTest, NextWhileAWorkerIsSetShowsTheResultsPageWithoutScanning)
{
    quickScan(makeTree({{QStringLiteral("a.tmp"), 1}}));
    // No cancel follows the quick run, so its finished worker is still the current one when Next
    // is clicked.
    ScanWorker* finished = m_runs->scanWorker();
    chooseDrives({makeTree({{QStringLiteral("b.tmp"), 1}})});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    EXPECT_EQ(m_runs->pages()->currentIndex(), DeepResults);
    // Next opened the page and set its controls going, but created no worker of its own.
    EXPECT_EQ(m_runs->scanWorker(), finished);
    EXPECT_TRUE(deep()->pauseButton()->isEnabled());
    EXPECT_TRUE(deep()->animation()->isPlaying());
    EXPECT_FALSE(m_overviewButton->isEnabled());
    ASSERT_TRUE(finished->isFinished()); // nothing is left to report
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(deep()->list().rowCount(), 0);
    EXPECT_NE(deep()->scanningPath()->text(), QStringLiteral("Scan completed."));
}

TEST_F(CleanRunsTest, DeepCleanScansTheTickedDrives)
{
    const QString ticked = makeTree({{QStringLiteral("x.tmp"), 2048}});
    chooseDrives({ticked, makeTree({{QStringLiteral("y.tmp"), 1}})});
    // Row 0 is the first drive passed in. The other stays unticked, so y.tmp must not turn up in
    // the list.
    m_runs->driveChoicePage()->drives().setChecked(0, true);
    m_runs->nextClicked();
    ASSERT_NE(m_runs->scanWorker(), nullptr);
    EXPECT_TRUE(deep()->animation()->isPlaying());
    ASSERT_TRUE(waitForScanEnd(deep()));
    ASSERT_EQ(deep()->list().rowCount(), 1);
    // Sub-item 3 is the full path, which proves that the row comes from the ticked drive.
    EXPECT_EQ(deep()->list().subItem(0, 3), ticked + QStringLiteral("x.tmp"));
    EXPECT_EQ(deep()->totalFiles()->text(), QStringLiteral("1"));
    EXPECT_TRUE(deep()->deleteButton()->isEnabled());
    EXPECT_EQ(completionsWithMatches(), 1);
}

TEST_F(CleanRunsTest, PauseThenCancelEndsTheWorkerSilentlyAndANewStartScans)
{
    setQuickRoots(heldRoots());
    m_runs->quickCleanClicked();
    // Waits for a row, so that the cancel below has something to clear.
    ASSERT_TRUE(QTest::qWaitFor([this] { return quick()->list().rowCount() > 0; }, 10000));
    m_runs->quickPauseClicked();
    EXPECT_FALSE(shown(quick()->pauseButton()));
    EXPECT_TRUE(shown(quick()->continueButton()));
    EXPECT_TRUE(quick()->continueButton()->isEnabled());
    EXPECT_FALSE(quick()->animation()->isPlaying());
    // The buttons change at once, but the worker stops only when it gets to it, so the pause
    // itself has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_runs->scanWorker()->IsPaused(); }, 10000));

    // The worker is deleted some time after the cancel. A QPointer turns null then, where a plain
    // pointer would dangle.
    const QPointer<ScanWorker> paused = m_runs->scanWorker();
    m_runs->cancelRunClicked();
    // Cancel lets go of the worker and empties the list at once; the worker object itself goes
    // away later, as the wait below shows.
    EXPECT_EQ(m_runs->scanWorker(), nullptr);
    EXPECT_EQ(quick()->list().rowCount(), 0);
    EXPECT_EQ(m_outer->currentIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paused.isNull(); }, 10000));
    // The paused worker ended without its final report.
    EXPECT_NE(quick()->scanningPath()->text(), QStringLiteral("Scan completed."));
    EXPECT_EQ(quick()->list().rowCount(), 0);

    setQuickRoots({makeTree({{QStringLiteral("new.tmp"), 1}})});
    m_runs->quickCleanClicked();
    // The cancel cleared the current worker, so this start creates one, unlike a second start
    // without a cancel.
    ASSERT_NE(m_runs->scanWorker(), nullptr);
    ASSERT_TRUE(waitForScanEnd(quick()));
    EXPECT_EQ(quick()->list().rowCount(), 1);
}

TEST_F(CleanRunsTest, DeepCleanPausedCancelledAndStartedAgainKeepsContinueVisible)
{
    chooseDrives(heldRoots());
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return deep()->list().rowCount() > 0; }, 10000));
    m_runs->deepPauseClicked();
    // The worker must really stand still before the cancel; one cancelled while running may take
    // another path and still send its final report.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_runs->scanWorker()->IsPaused(); }, 10000));
    const QPointer<ScanWorker> paused = m_runs->scanWorker();
    m_runs->cancelRunClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paused.isNull(); }, 10000));

    chooseDrives({makeTree({{QStringLiteral("z.tmp"), 1}})});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    EXPECT_EQ(m_runs->pages()->currentIndex(), DeepResults);
    ASSERT_NE(m_runs->scanWorker(), nullptr);
    // The cancelled run's pause still shows: starting a deep scan does not swap the two buttons
    // back, whereas a quick start shows Pause again.
    EXPECT_TRUE(shown(deep()->continueButton()));
    EXPECT_TRUE(deep()->continueButton()->isEnabled());
    EXPECT_FALSE(shown(deep()->pauseButton()));
    ASSERT_TRUE(waitForScanEnd(deep()));

    // Continue swaps the buttons and starts the animation by itself, even though the scan has
    // ended.
    m_runs->deepContinueClicked();
    EXPECT_TRUE(shown(deep()->pauseButton()));
    EXPECT_FALSE(shown(deep()->continueButton()));
    EXPECT_TRUE(deep()->animation()->isPlaying());
}

TEST_F(CleanRunsTest, CancelledScanStillEndsItsHiddenPage)
{
    setQuickRoots(heldRoots());
    m_runs->quickCleanClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return quick()->list().rowCount() > 0; }, 10000));
    // Cancelled while running, not paused: this is the case in which the worker still sends its
    // final report.
    const QPointer<ScanWorker> dropped = m_runs->scanWorker();
    m_runs->cancelRunClicked();
    EXPECT_EQ(quick()->list().rowCount(), 0);

    // With no newer worker, its final report is handled: the emptied page ends its run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.isNull(); }, 10000));
    EXPECT_EQ(quick()->scanningPath()->text(), QStringLiteral("Scan completed."));
    EXPECT_FALSE(quick()->pauseButton()->isEnabled());
    EXPECT_FALSE(quick()->animation()->isPlaying());
    EXPECT_FALSE(quick()->deleteButton()->isEnabled());
    // The signal goes by the list as it is when the report arrives. The cancel emptied it, so the
    // answer is false although rows had been found.
    EXPECT_EQ(m_signals.last(), QStringLiteral("scanCompleted(false)"));
    EXPECT_EQ(completionsWithMatches(), 0);
    // The late report must not bring the run pages back to the front.
    EXPECT_EQ(m_outer->currentIndex(), 0);
}

TEST_F(CleanRunsTest, DroppedWorkerIsIgnoredOnceANewerOneExists)
{
    setQuickRoots(heldRoots());
    m_runs->quickCleanClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return quick()->list().rowCount() > 0; }, 10000));
    const QPointer<ScanWorker> dropped = m_runs->scanWorker();
    m_runs->cancelRunClicked();
    // Started before the event loop runs again, so the dropped worker's final report finds a newer
    // worker in place.
    m_runs->quickCleanClicked();
    ASSERT_NE(m_runs->scanWorker(), dropped.data());

    // The dropped worker's final report does not end the newer run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.isNull(); }, 10000));
    // The newer scan must still be going here. Had it ended too, a completed page would not tell
    // whose report was handled.
    ASSERT_FALSE(m_runs->scanWorker()->isFinished());
    EXPECT_NE(quick()->scanningPath()->text(), QStringLiteral("Scan completed."));
    EXPECT_TRUE(quick()->pauseButton()->isEnabled());
    EXPECT_TRUE(quick()->animation()->isPlaying());
}

TEST_F(CleanRunsTest, MissingClipShowsTheErrorBox)
{
    // Builds the runs again without a clip that can be opened, so each attempt to play one brings
    // up the error box.
    createRuns(false);
    const QString root = makeTree({{QStringLiteral("a.tmp"), 1}});

    // Quick Clean plays before it creates its worker: nothing is scanned.
    QString quickBox;
    answerNextErrorBox(quickBox);
    setQuickRoots({root});
    m_runs->quickCleanClicked();
    // The box is modal: when the click handler returns, the box has been answered and its text
    // stored.
    EXPECT_EQ(quickBox, QStringLiteral("Cannot open AVI."));
    expectResetQuickPage(quick());
    EXPECT_EQ(m_runs->scanWorker(), nullptr);

    // "Next" creates its worker first: the scan runs without animation.
    QString deepBox;
    answerNextErrorBox(deepBox);
    chooseDrives({root});
    m_runs->driveChoicePage()->drives().setAllChecked(true);
    m_runs->nextClicked();
    EXPECT_EQ(deepBox, QStringLiteral("Cannot open AVI."));
    EXPECT_EQ(m_runs->pages()->currentIndex(), DeepResults);
    // The error box costs only the animation; the worker was already there and scans to its end.
    ASSERT_TRUE(waitForScanEnd(deep()));
    EXPECT_EQ(deep()->list().rowCount(), 1);
}

TEST_F(CleanRunsTest, SizeAndTotalTexts)
{
    // The list's sizes are the locale's: these are the C locale's.
    QLocale::setDefault(QLocale::c());
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    // The first case sums to 2050 bytes, shown as 2.0 KiB. 1'047'553 is one byte above 1023 KiB
    // and rounds to the same text. 700 + 500 KiB are 1200 / 1024, about 1.17, so 1.2 MiB.
    const struct {
        QList<qint64> sizes;
        QStringList sizeTexts; // in the order of the sizes
        const char* totalSize; // of every file, all of them ticked
    } cases[] = {
        {{0, 1, 1024, 1025},
         {QStringLiteral("0 bytes"), QStringLiteral("1 bytes"), QStringLiteral("1.0 KiB"),
          QStringLiteral("1.0 KiB")},
         "2.0 KiB"},
        {{1'047'552}, {QStringLiteral("1023.0 KiB")}, "1023.0 KiB"},
        {{1'047'553}, {QStringLiteral("1023.0 KiB")}, "1023.0 KiB"},
        {{2'097'152}, {QStringLiteral("2.0 MiB")}, "2.0 MiB"},
        {{700 * 1024, 500 * 1024},
         {QStringLiteral("700.0 KiB"), QStringLiteral("500.0 KiB")},
         "1.2 MiB"},
        {{3LL << 30}, {QStringLiteral("3.0 GiB")}, "3.0 GiB"},
    };
    for (const auto& c : cases) {
        // The number in a file's name is its index in `sizes`, so a row can be matched to its size
        // in whatever order the scan lists the files.
        QList<std::pair<QString, qint64>> files;
        for (int i = 0; i < c.sizes.size(); ++i)
            files.append({QStringLiteral("f%1.tmp").arg(i), c.sizes[i]});
        // Each case is a run of its own on the same page, so its labels must also replace those of
        // the case before.
        quickScan(makeTree(files));
        const ResultListModel& list = quick()->list();
        ASSERT_EQ(list.rowCount(), c.sizes.size());
        for (int row = 0; row < list.rowCount(); ++row) {
            // "f3.tmp" loses its first character and its last four, which leaves 3.
            const int file = list.caption(row).mid(1).chopped(4).toInt();
            EXPECT_EQ(list.subItem(row, 1), c.sizeTexts[file]) << c.sizes[file];
            EXPECT_EQ(list.data(list.index(row, ResultListModel::SizeColumn), Qt::ToolTipRole),
                      QStringLiteral("%1 bytes").arg(c.sizes[file]));
        }
        EXPECT_EQ(quick()->totalFiles()->text(), QString::number(c.sizes.size()));
        // The start value 0LL makes the sum 64 bits wide. With a plain 0 it would be an int, too
        // small for the 3 GiB case.
        const QString exact =
            QStringLiteral("%1 bytes").arg(std::accumulate(c.sizes.begin(), c.sizes.end(), 0LL));
        EXPECT_EQ(quick()->selectFiles()->text(), QString::number(c.sizes.size()));
        // All found files are checked, so the total and the selected size must agree, in the
        // rounded text as in the exact tooltip.
        for (const QLabel* size : {quick()->totalSize(), quick()->selectSize()}) {
            EXPECT_EQ(size->text(), QString::fromLatin1(c.totalSize));
            EXPECT_EQ(size->toolTip(), exact);
        }
    }
}

TEST_F(CleanRunsTest, SelectionLabelsFollowClicksNotKeys)
{
    quickScan(
        makeTree({{QStringLiteral("a.tmp"), 700 * 1024}, {QStringLiteral("b.tmp"), 500 * 1024}}));
    CheckTreeView* view = quick()->listView();
    view->setFocus();
    // The view shows the groups model, not the list itself, so the list's row has to be turned
    // into an index of that model.
    view->setCurrentIndex(quick()->groups().indexOfListRow(0));
    // Space unticks the row: the list goes to one checked file while the label still says 2.
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_EQ(quick()->list().checkedCount(), 1);
    QCoreApplication::sendPostedEvents(); // a click's recount is queued: none is waiting
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("2"));

    // A click anywhere on the list counts the marks as they are now.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(5, view->viewport()->height() - 5));
    // The click only queues its recount, so the label needs a turn of the event loop.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return quick()->selectFiles()->text() == QStringLiteral("1"); }));
    // The listing order of the folder decides which file is row 0.
    const int checkedRow = quick()->list().isChecked(0) ? 0 : 1;
    const qint64 kib = quick()->list().caption(checkedRow) == QStringLiteral("a.tmp") ? 700 : 500;
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(kib * 1024));

    // The box is still ticked, although one row is not. So the first click unticks it and clears
    // all rows, and the second checks them all.
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(quick()->list().checkedCount(), 0);
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(0));
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    // Read without waiting: the select-all box updates the labels at once, unlike a click on the
    // list.
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(1200 * 1024));

    // New rows are checked even with the box unticked; select-all on an empty list writes
    // the zero texts.
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    quickScan(makeTree({{QStringLiteral("c.tmp"), 1}}));
    EXPECT_TRUE(quick()->list().isChecked(0));
    m_runs->cancelRunClicked();
    // The cancel went back to the first outer page; this brings the emptied run page to the front
    // so that its box can be clicked.
    m_outer->setCurrentIndex(1);
    QTest::mouseClick(quick()->selectAllBox(), Qt::LeftButton);
    EXPECT_EQ(quick()->selectFiles()->text(), QStringLiteral("0"));
    EXPECT_EQ(quick()->selectSize()->text(), EntryTexts::sizeText(0));
}

// A click on a column header sorts the list by it, sizes as numbers ("2 KB" before "10 KB");
// a second click turns the order round. Check marks stay with their rows, and while a
// delete works through the rows a click sorts nothing.
TEST_F(CleanRunsTest, AHeaderClickSortsTheResultList)
{
    // As text, "10.0 KiB" and "100.0 KiB" would come before "2.0 KiB", so only a sort by number
    // gives the order expected below.
    quickScan(makeTree({{QStringLiteral("a.tmp"), 10 * 1024},
                        {QStringLiteral("b.tmp"), 2 * 1024},
                        {QStringLiteral("c.tmp"), 100 * 1024}}));
    ResultListModel& list = quick()->list();
    // Only b.tmp loses its mark. If marks stayed with row numbers instead of files, it would gain
    // one as it moves.
    for (int row = 0; row < list.rowCount(); ++row)
        list.setChecked(row, list.caption(row) != u"b.tmp");
    QHeaderView* header = quick()->listView()->header();
    // Qt's value for no sorted column: the list is still in the order of the scan.
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    // Clicks the middle of the section, well away from its edges, where a press would start
    // resizing the column. The section's viewport position takes scrolling into account.
    const auto clickSize = [header] {
        const int column = ResultListModel::SizeColumn;
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    };
    // Joins name and mark, as in "a.tmp+", so that one comparison covers both the order and the
    // check marks.
    const auto captions = [&list] {
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts += list.caption(row) + QChar(list.isChecked(row) ? u'+' : u'-');
        return texts;
    };

    // The sort runs in the background: the rows move once it has ended.
    const QStringList ascending{QStringLiteral("b.tmp-"), QStringLiteral("a.tmp+"),
                                QStringLiteral("c.tmp+")};
    clickSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions() == ascending; }))
        << captions().join(u' ').toStdString();
    const QStringList descending{QStringLiteral("c.tmp+"), QStringLiteral("a.tmp+"),
                                 QStringLiteral("b.tmp-")};
    clickSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions() == descending; }))
        << captions().join(u' ').toStdString();
    EXPECT_EQ(header->sortIndicatorSection(), int(ResultListModel::SizeColumn));

    m_runs->quickDeleteClicked();
    ASSERT_NE(m_runs->deleteWorker(), nullptr);
    // The header takes no clicks while the delete runs, and takes them again once it is done.
    EXPECT_FALSE(header->sectionsClickable());
    clickSize();
    EXPECT_EQ(list.caption(0), QStringLiteral("c.tmp"));
    ASSERT_TRUE(waitForDeleteDone());
    EXPECT_TRUE(header->sectionsClickable());

    // Rows found after a sort come below the sorted ones: the arrow goes.
    quickScan(makeTree({{QStringLiteral("d.tmp"), 1}}));
    // -1 once more: the new row was not sorted in, so an arrow would claim an order that the list
    // does not have.
    EXPECT_EQ(header->sortIndicatorSection(), -1);
}

// While it scans, the page says how many folders the walk went through, what it found and its
// size, and where it is: a folder under one of the roots.
TEST_F(CleanRunsTest, AScanShowsItsFoldersFindsAndPlaceOnItsProgressLine)
{
    // This locale groups digits with commas, which the pattern below allows and toLongLong() reads
    // back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto systemLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QStringList roots = heldRoots();
    setQuickRoots(roots);
    m_runs->quickCleanClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return quick()->list().rowCount() > 0; }, 10000));
    // With the worker paused the numbers stop growing, so the line and the list can be compared.
    m_runs->quickPauseClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_runs->scanWorker()->IsPaused(); }, 10000));

    // Each find is a file of one byte in a folder of its own.
    const QRegularExpression line(
        QStringLiteral("^([\\d,]+) folders, ([\\d,]+) found, (.+): (/.+)$"));
    // Hides the helper function of the same name for the rest of this test.
    QRegularExpressionMatch shown;
    // The line may lag behind the list. It counts as caught up once its found number equals the
    // row count, and `shown` then keeps the captures for the checks below.
    const auto caughtUp = [&] {
        shown = line.match(quick()->scanningPath()->text());
        return shown.hasMatch() &&
               QLocale().toLongLong(shown.captured(2)) == quick()->list().rowCount();
    };
    ASSERT_TRUE(QTest::qWaitFor(caughtUp, 10000)) << quick()->scanningPath()->text().toStdString();
    const qint64 found = quick()->list().rowCount();
    const qint64 folders = QLocale().toLongLong(shown.captured(1));
    EXPECT_GT(folders, found); // the roots' folders too
    // The line shows a number taken earlier from the worker's counter, so it may be behind the
    // counter but not ahead of it.
    EXPECT_LE(quint64(folders), m_runs->scanWorker()->foldersWalked());
    // With files of one byte each, the size in bytes is the same number as the count.
    EXPECT_EQ(shown.captured(3), EntryTexts::sizeText(found));
    // The place may be cut in the middle to fit: its start is a root's, or a folder's below.
    const QString head = shown.captured(4).section(QChar(0x2026), 0, 0);
    // For a root "/t/a/", a place cut early leaves "/t/", which begins the root; a longer one such
    // as "/t/a/b" begins with the root.
    EXPECT_TRUE(roots.first().startsWith(head) || head.startsWith(roots.first()))
        << shown.captured(4).toStdString();

    // Both are needed: the worker has to leave its pause, and the held scan has to be let go
    // before it can end.
    m_runs->quickContinueClicked();
    letScansGo();
    ASSERT_TRUE(waitForScanEnd(quick()));
    EXPECT_EQ(quick()->scanningPath()->text(), QStringLiteral("Scan completed."));
    // Exact now that the walk has ended; at the pause the counter could only serve as an upper
    // bound.
    EXPECT_EQ(m_runs->scanWorker()->foldersWalked(), quint64(1 + 3));
}
