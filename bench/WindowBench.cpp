// Drives the clean runs' results pages the way a user does, on whatever platform Qt is
// given (offscreen by default), and prints what it measured as "name value" lines.
//
//   window-bench scan TREE [--stall] [--grab DIR]
//       Quick Clean over TREE: start click to "Scan completed."; --grab saves the window
//       during and after the scan as PNG files in DIR
//   window-bench delete TREE [--stall]
//       Quick Clean over TREE, then Delete of every row for good: click to completion
//   window-bench trash TREE [--stall]
//       the same with the trash as the delete mode; the trash is the one under
//       $XDG_DATA_HOME, which must be set (to a folder of the benchmark's own)
//   window-bench rows N
//       N matches of four types through the receivers, then select-all, scrolling and
//       sorting; peak memory
//
// With --stall, "max_stall_ms" is the longest gap between two turns of the event loop; the
// meter wakes the loop every millisecond, so timings are taken without it.
#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "platform/desktop/DataFolder.h"
#include "platform/fs/OpenFileLimit.h"
#include "platform/models/CheckableListModel.h"
#include "platform/text/IniFile.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

void print(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

void printCount(const char* name, qint64 count)
{
    std::printf("%s %lld\n", name, static_cast<long long>(count));
    std::fflush(stdout);
}

// Runs the event loop, as the application does, until `done` says so (asked every few
// milliseconds) or `ms` have passed.
void runEventLoop(const std::function<bool()>& done, int ms = 3600 * 1000)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(2);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
}

void settle(int ms)
{
    runEventLoop([] { return false; }, ms);
}

// The longest time the event loop went without turning: a 1 ms timer that notes the
// gaps between its ticks.
class StallMeter final : public QObject {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    qint64 longestMs()
    {
        m_timer.stop();
        return std::max(m_longest, m_sinceTick.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

// The main window's parts around the clean runs, made of plain widgets.
class BenchWindow {
public:
    explicit BenchWindow(bool toTrash = false)
    {
        DataFolder::setOverride(m_data.path());
        QFile::copy(QStringLiteral(BRUSHWINDER_BIN_DIR "/scandisk"),
                    m_data.filePath(QStringLiteral("scandisk")));
        // Benchmarks delete for good unless told to use the trash, which main() allows only
        // with a trash of the benchmark's own: no trash of the user's is touched.
        IniFile(m_data.filePath(QStringLiteral("config.ini")))
            .writeFlag(QStringLiteral("General"), QStringLiteral("delete"), toTrash);

        m_outer = new QStackedWidget(&m_window);
        m_outer->addWidget(new QWidget);
        m_runs = new CleanRuns(*m_outer, m_roots, m_history, &m_window);
        // The runs' pages show as in the main window.
        QObject::connect(
            m_runs, &CleanRuns::runPagesOpened, m_outer, [this] { m_outer->setCurrentIndex(1); },
            Qt::DirectConnection);
        m_outer->addWidget(m_runs->pages());
        const QString clip = QStringLiteral(BRUSHWINDER_BIN_DIR "/scan.avi");
        if (QFile::exists(clip))
            m_runs->OpenClips(clip);
        m_window.resize(744, 454);
        m_outer->resize(744, 454);
        m_window.show();
        settle(50);
    }

    CleanRuns& runs() { return *m_runs; }
    ResultPage& quick() { return *m_runs->quickPage(); }
    QWidget& window() { return m_window; }

    void setRoot(const QString& root)
    {
        m_roots.clear();
        m_roots.appendRow({true, QDir(root).absolutePath() + u'/', {}});
    }

    // Start click to "Scan completed.", in seconds.
    double scan(const QString& root, const QString& grabFolder = {})
    {
        setRoot(root);
        QElapsedTimer clock;
        clock.start();
        m_runs->quickCleanClicked();
        bool grabbed = grabFolder.isEmpty();
        runEventLoop([&] {
            if (!grabbed && quick().list().rowCount() > 50) {
                m_window.grab().save(grabFolder + QStringLiteral("/quick-during.png"));
                grabbed = true;
            }
            return quick().scanningPath()->text() == QStringLiteral("Scan completed.");
        });
        return clock.nsecsElapsed() / 1e9;
    }

    // Delete click to the completion, in seconds.
    double deleteAll()
    {
        // Deleting for good asks first: the benchmark answers Delete as soon as it asks.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("Delete"))
                        button->click();
            }
        });
        answer.start(0);
        QElapsedTimer clock;
        clock.start();
        m_runs->quickDeleteClicked();
        answer.stop();
        runEventLoop([this] { return !m_runs->deleteWorker(); });
        return clock.nsecsElapsed() / 1e9;
    }

private:
    QTemporaryDir m_data;
    QWidget m_window;
    QStackedWidget* m_outer;
    CheckableListModel m_roots{{QString(), QString()}};
    CheckableListModel m_history{{QString(), QString()}};
    CleanRuns* m_runs;
};

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int scanMode(const QString& tree, bool meterStalls, const QString& grabFolder)
{
    BenchWindow window;
    StallMeter stall;
    if (meterStalls)
        stall.start();
    const double seconds = window.scan(tree, grabFolder);
    const qint64 stallMs = meterStalls ? stall.longestMs() : -1;
    if (!grabFolder.isEmpty()) {
        settle(200);
        window.window().grab().save(grabFolder + QStringLiteral("/quick-after.png"));
    }
    printCount("rows", window.quick().list().rowCount());
    printCount("max_stall_ms", stallMs);
    print("window_s", seconds);
    return 0;
}

int deleteMode(const QString& tree, bool meterStalls, bool toTrash = false)
{
    BenchWindow window(toTrash);
    window.scan(tree);
    const int rows = window.quick().list().rowCount();
    StallMeter stall;
    if (meterStalls)
        stall.start();
    const double seconds = window.deleteAll();
    printCount("rows", rows);
    printCount("max_stall_ms", meterStalls ? stall.longestMs() : -1);
    print("delete_s", seconds);
    return 0;
}

// N matches handed to the Quick Clean receivers in batches, as a scan worker hands them
// over, then select-all off and on, then scrolling to the end and back.
int rowsMode(int count)
{
    BenchWindow window;
    window.quick().list(); // the page exists before the clock starts
    window.runs().quickCleanClicked();
    StallMeter stall;
    stall.start();
    QElapsedTimer clock;
    clock.start();
    constexpr int Batch = 2000;
    // What a scan worker reports: entries of a thousand folders, whose folders it adds to
    // the list's folder table.
    const std::shared_ptr<FolderTable> folders = window.quick().list().folders();
    const FolderTable::Index root = folders->addRoot("/home/user/.cache/thumbnails/large/", {1, 1});
    FolderTable::Index folder = root;
    // Four types, so the rows fall into groups as a scan's do.
    const QString types[] = {QStringLiteral("*.tmp"), QStringLiteral("*.bak"), QStringLiteral("*~"),
                             QStringLiteral("*.old")};
    ScanReport report;
    report.Folders = folders;
    report.Entry.kind = EntryKind::File;
    report.Entry.modifiedSeconds = 1715508930; // 12 May 2024
    for (int i = 0; i < count; ++i) {
        if (i % 1000 == 0) {
            const QByteArray name = "d" + QByteArray::number(i / 1000);
            folder = folders->addFolder(root, name, {1, quint64(2 + i / 1000)});
        }
        report.ScanType = types[i % 4];
        report.Entry.folder = folder;
        report.Entry.name = QByteArray("file-") + QByteArray::number(i) + ".tmp";
        report.Entry.identity = {1, quint64(1'000'000 + i)};
        report.Entry.size = 1000 + i % 100000;
        window.runs().quickScanResult(report);
        if (i % Batch == Batch - 1)
            QCoreApplication::processEvents();
    }
    report.Finished = true;
    window.runs().quickScanResult(report);
    QCoreApplication::processEvents();
    print("add_s", clock.nsecsElapsed() / 1e9);

    ResultPage& page = window.quick();
    double selectAllMs = 0;
    for (int round = 0; round < 2; ++round) {
        clock.restart();
        page.selectAllBox()->click();
        page.listView()->viewport()->repaint();
        selectAllMs = std::max(selectAllMs, clock.nsecsElapsed() / 1e6);
    }
    double scrollMs = 0;
    QScrollBar* bar = page.listView()->verticalScrollBar();
    for (int value : {bar->maximum(), 0, bar->maximum() / 2}) {
        clock.restart();
        bar->setValue(value);
        page.listView()->viewport()->repaint();
        scrollMs = std::max(scrollMs, clock.nsecsElapsed() / 1e6);
    }
    const qint64 stallMs = stall.longestMs();
    const qint64 listedKiB = peakMemoryKiB();
    // A click on a column header: by size, then by path. The sort runs in the background:
    // "sort_ms" is the click to the sorted list painted, "sort_stall_ms" the longest the
    // event loop went without turning meanwhile, the taking of the order and its repaint
    // included.
    double sortMs = 0;
    qint64 sortStallMs = 0;
    for (int column : {int(ResultListModel::SizeColumn), int(ResultListModel::PathColumn)}) {
        bool sorted = false;
        const QMetaObject::Connection taken = QObject::connect(
            &page.list(), &QAbstractItemModel::layoutChanged, &page, [&sorted] { sorted = true; });
        stall.start();
        clock.restart();
        // What a click on the header does; sortByColumn() would sort twice in Qt 6.4.
        page.listView()->header()->setSortIndicator(column, Qt::DescendingOrder);
        runEventLoop([&sorted] { return sorted; });
        page.listView()->viewport()->repaint();
        sortMs = std::max(sortMs, clock.nsecsElapsed() / 1e6);
        sortStallMs = std::max(sortStallMs, stall.longestMs());
        QObject::disconnect(taken);
    }
    printCount("rows", page.list().rowCount());
    printCount("select_files", page.selectFiles()->text().toLongLong());
    printCount("max_stall_ms", stallMs);
    print("select_all_ms", selectAllMs);
    print("scroll_ms", scrollMs);
    print("sort_ms", sortMs);
    printCount("sort_stall_ms", sortStallMs);
    print("listed_peak_mb", listedKiB / 1024.0);
    print("peak_mb", peakMemoryKiB() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    RaiseOpenFileLimit(); // as the application does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    const qsizetype grab = args.indexOf(QStringLiteral("--grab"));
    if (mode == QStringLiteral("scan") && args.size() >= 3)
        return scanMode(args[2], args.contains(QStringLiteral("--stall")),
                        grab > 0 ? args.value(grab + 1) : QString());
    if (mode == QStringLiteral("delete") && args.size() >= 3)
        return deleteMode(args[2], args.contains(QStringLiteral("--stall")));
    if (mode == QStringLiteral("trash") && args.size() >= 3) {
        if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) {
            std::fprintf(stderr, "window-bench trash: set XDG_DATA_HOME to a folder of its own\n");
            return 2;
        }
        return deleteMode(args[2], args.contains(QStringLiteral("--stall")), true);
    }
    if (mode == QStringLiteral("rows") && args.size() >= 3)
        return rowsMode(args[2].toInt());
    std::fprintf(stderr,
                 "usage: window-bench scan TREE [--stall] [--grab DIR] | delete TREE [--stall] | "
                 "trash TREE [--stall] | rows N\n");
    return 2;
}
