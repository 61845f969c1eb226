/*
 * Stands in for the main window around a CleanRuns object: a page stack, two navigation buttons,
 * status labels and the reactions to the run signals, which are also noted by name in m_signals.
 * Tests point the runs at temporary trees, start a scan or a clean and wait for its worker through
 * the helpers here. Workers run on threads of their own and report to the runs, so TearDown lets
 * held scans go and waits for the workers before it destroys anything they use.
 */
#include "tests/workflows/CleanRunsFixture.h"

#include "app/StatusLabels.h"
#include "engine/clean/DeleteWorker.h"
#include "engine/scan/ScanWorker.h"
#include "tests/support/FixtureEntries.h"
#include "workflows/DriveChoicePage.h"
#include "workflows/ResultPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

void CleanRunsTest::SetUp()
{
    // The base class makes the data folder that the next steps write into, so it comes first.
    DataFolderTest::SetUp();
    writeScanTypes({QStringLiteral("*.tmp")});
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/scan.avi"),
                            dataFile(QStringLiteral("scan.avi"))));

    m_outer = new QStackedWidget(&m_window);
    // An empty page takes index 0, the place of the overview; the run pages added by createRuns
    // get index 1.
    m_outer->addWidget(new QWidget);
    m_overviewButton = new QPushButton(QStringLiteral("Overview"), &m_window);
    m_settingsButton = new QPushButton(QStringLiteral("Settings"), &m_window);
    createRuns(true);
    m_window.resize(744, 454);
    m_window.show();
}

void CleanRunsTest::createRuns(bool withClips)
{
    if (m_runs) {
        // The pages go first, while the runs can still name them. Deleting them also takes them
        // out of the stack, so the new pages get index 1 again.
        delete m_runs->pages();
        m_runs.reset();
    }
    m_runs = std::make_unique<CleanRuns>(*m_outer, m_roots, m_history);
    m_outer->addWidget(m_runs->pages());
    if (withClips)
        m_runs->OpenClips(dataFile(QStringLiteral("scan.avi")));

    // The main window's answers, each noted first.
    CleanRuns* runs = m_runs.get();
    const auto answer = [runs](auto signal, auto reaction) {
        // With the runs as context, the connections end with them and a rebuild leaves no doubled
        // reactions. A direct connection runs the reaction inside the emission, so the names are
        // noted in the order of the signals.
        QObject::connect(runs, signal, runs, reaction, Qt::DirectConnection);
    };
    const auto enableNavigation = [this](bool enabled) {
        m_overviewButton->setEnabled(enabled);
        m_settingsButton->setEnabled(enabled);
    };
    answer(&CleanRuns::runPagesOpened, [this] {
        m_signals += QStringLiteral("runPagesOpened");
        m_outer->setCurrentIndex(1);
    });
    answer(&CleanRuns::runStarted, [this, enableNavigation] {
        m_signals += QStringLiteral("runStarted");
        enableNavigation(false);
    });
    answer(&CleanRuns::scanCompleted, [this](bool found) {
        m_signals +=
            found ? QStringLiteral("scanCompleted(true)") : QStringLiteral("scanCompleted(false)");
    });
    answer(&CleanRuns::runEnded, [this, enableNavigation] {
        m_signals += QStringLiteral("runEnded");
        m_outer->setCurrentIndex(0);
        enableNavigation(true);
    });
    answer(&CleanRuns::cleanRecorded, [this] {
        m_signals += QStringLiteral("cleanRecorded");
        ShowStoredStatus({&m_processed, &m_cleaned, &m_lastClear, &m_state, &m_stateIcon});
    });
}

qsizetype CleanRunsTest::completionsWithMatches() const
{
    return m_signals.count(QStringLiteral("scanCompleted(true)"));
}

void CleanRunsTest::TearDown()
{
    // Dropped workers delete themselves once their threads end; the runs they report to
    // must outlive them.
    letScansGo();
    // Taken before the cancel, because the runs may let go of their workers there; the pointers
    // become null when the workers are deleted.
    const QPointer<ScanWorker> scan = m_runs->scanWorker();
    const QPointer<DeleteWorker> del = m_runs->deleteWorker();
    m_runs->cancelRunClicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return scan.isNull() && del.isNull(); }, 10000));
    m_runs.reset();
    // The hold refers to this fixture, so it is removed before the fixture goes.
    ScanWorker::setTestHold({});
    DataFolderTest::TearDown();
}

// Names may contain folders: "d0/f.tmp" ends up in d0 under the new root. The returned root ends
// with a slash.
QString CleanRunsTest::makeTree(const QList<std::pair<QString, qint64>>& files)
{
    const QString root = TestEnvironment::makeFolder(QStringLiteral("tree"));
    for (const auto& [name, size] : files)
        FixtureEntries::makeFileOfSize(QFile::encodeName(root + u'/' + name), size);
    return root + u'/';
}

// Installs the hold, so it must be called before the scan starts. From folder number heldAtFolder
// on the hold answers true, until letScansGo clears the flag it reads at each call.
QStringList CleanRunsTest::heldRoots()
{
    m_scansHeld = true;
    ScanWorker::setTestHold(
        [this](quint64 foldersEntered) { return foldersEntered >= heldAtFolder && m_scansHeld; });
    return {makeTree({{QStringLiteral("d0/f.tmp"), 1},
                      {QStringLiteral("d1/f.tmp"), 1},
                      {QStringLiteral("d2/f.tmp"), 1}})};
}

void CleanRunsTest::letScansGo()
{
    m_scansHeld = false;
}

void CleanRunsTest::setQuickRoots(const QStringList& roots)
{
    m_roots.clear();
    for (const QString& root : roots)
        m_roots.appendRow({true, root, {QStringLiteral("userprofile")}});
}

// The list is cleared after the click, so whatever drives the machine has are replaced by the
// given roots. They start unticked; the test has to tick those it wants scanned.
void CleanRunsTest::chooseDrives(const QStringList& roots)
{
    m_runs->deepCleanClicked();
    CheckableListModel& drives = m_runs->driveChoicePage()->drives();
    drives.clear();
    for (const QString& root : roots)
        drives.appendRow({false, root, {QStringLiteral("ext4"), QStringLiteral("Hard Disk")}});
}

void CleanRunsTest::writeScanTypes(const QStringList& patterns)
{
    QByteArray lines;
    for (const QString& pattern : patterns)
        lines += "1&" + pattern.toUtf8() + "&Junk&1\r\n";
    writeDataFile(QStringLiteral("scandisk"), lines);
}

bool CleanRunsTest::waitForScanEnd(ResultPage* page)
{
    // The worker's thread ends only after its final report has been handled.
    const QPointer<ScanWorker> worker = m_runs->scanWorker();
    // False at once when no scan was started. A worker that has already deleted itself counts as
    // ended, and the page's text then tells a completed scan from a cancelled one.
    return worker && QTest::qWaitFor([&] { return !worker || worker->isFinished(); }, 20000) &&
           page->scanningPath()->text() == QStringLiteral("Scan completed.");
}

void CleanRunsTest::quickScan(const QString& root)
{
    // A worker left from an earlier scan is dropped first, so the one checked below belongs to
    // this scan.
    if (m_runs->scanWorker())
        m_runs->cancelRunClicked();
    setQuickRoots({root});
    m_runs->quickCleanClicked();
    // A failed assertion leaves only this helper; the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_NE(m_runs->scanWorker(), nullptr);
    ASSERT_TRUE(waitForScanEnd(quick()));
}

bool CleanRunsTest::waitForDeleteDone()
{
    // Also true at once when no delete was started, so a test must see to it that one was.
    return QTest::qWaitFor([this] { return !m_runs->deleteWorker(); }, 20000);
}

ResultPage* CleanRunsTest::quick() const
{
    return m_runs->quickPage();
}

ResultPage* CleanRunsTest::deep() const
{
    return m_runs->deepPage();
}
