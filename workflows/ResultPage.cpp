/*
 * Shows the results of a scan and the progress of a delete, and holds the list both work on.
 * Matches, delete texts and counts are only stored when they come in; one queued flush per batch
 * then writes them, so a burst of reports costs one update of the list and labels. The scan's
 * progress line runs on its own timer. m_list stores the entries and their check marks, m_groups
 * shows it as a tree, and m_expanded remembers by group key what the user folded or unfolded,
 * since a model reset makes the view forget it. Work on the whole list calls flush first, so that
 * no waiting match is missed.
 */
#include "workflows/ResultPage.h"

#include "widgets/AnimateControl.h"
#include "widgets/BarChartView.h"
#include "widgets/CheckTreeView.h"
#include "widgets/HeaderCheckBox.h"
#include "widgets/SizeLabel.h"
#include "workflows/GroupSizeChart.h"
#include "workflows/ProgressTexts.h"
#include "workflows/SelectionTotals.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// While matches stream in, the list scrolls at most ten times a second.
constexpr int ScrollIntervalMs = 100;
// A line of numbers rewritten more often than this reads as a flicker.
constexpr int ProgressIntervalMs = 250;

// A value label whose text may be long (a path): it never widens the page.
QLabel* pathLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* valueLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(40);
    return label;
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here.
// m_groups reads m_list while it is built, so m_list has to be declared before it.
ResultPage::ResultPage(const ResultPageSetup& setup, QWidget* parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_list({setup.nameCaption, QStringLiteral("Scan type"), QStringLiteral("File size"),
              QStringLiteral("Date modified"), QStringLiteral("File path")})
    , m_groups(m_list)
    , m_selection(new SelectionTotals(m_list, this))
{
    m_animation = new AnimateControl(this);
    m_scanningPath = new FolderLabel(setup.scanningText, this);
    auto* scanningCaption = new QLabel(tr("Scanning:"), this);
    scanningCaption->setBuddy(m_scanningPath);
    auto* scanning = new QHBoxLayout;
    scanning->addWidget(m_animation);
    scanning->addWidget(scanningCaption);
    scanning->addWidget(m_scanningPath, 1);

    m_deleteProgress = pathLabel(QString(), this);
    m_deleteProgress->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scanning);
    layout->addWidget(createTotals());
    layout->addWidget(m_deleteProgress);
    layout->addWidget(createDeleteCounts());
    // The only widget with a stretch: spare height goes to the result list.
    layout->addWidget(createResultGroup(), 1);
    layout->addWidget(createButtons());

    // Both timers fire once per start and are started only when idle, which sets a least time
    // between two updates.
    m_scrollTimer.setSingleShot(true);
    m_scrollTimer.setInterval(ScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &ResultPage::showNewestGroup);
    m_progressTimer.setSingleShot(true);
    m_progressTimer.setInterval(ProgressIntervalMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &ResultPage::writeScanProgress);
}

ResultPage::~ResultPage() = default;

QWidget* ResultPage::createTotals()
{
    auto* totals = new QWidget(this);
    auto* grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    m_totalFiles = valueLabel(QStringLiteral("0"), totals);
    m_totalSize = valueLabel(m_setup.totalSizeText, totals);
    m_selectFiles = valueLabel(m_setup.selectFilesText, totals);
    m_selectSize = valueLabel(QStringLiteral("0"), totals);
    // The run's totals on the left, the selection's beside them.
    const struct {
        const char* caption;
        QLabel* value;
        int row, column;
    } pairs[] = {{QT_TR_NOOP("Total files:"), m_totalFiles, 0, 0},
                 {QT_TR_NOOP("Total size:"), m_totalSize, 1, 0},
                 {QT_TR_NOOP("Selected files:"), m_selectFiles, 0, 2},
                 {QT_TR_NOOP("Selected size:"), m_selectSize, 1, 2}};
    // The captions are only marked for translation in the table and translated here. A caption's
    // value goes in the next column: column 0 is followed by 1, and column 2 by 3.
    for (const auto& pair : pairs) {
        auto* label = new QLabel(tr(pair.caption), totals);
        label->setBuddy(pair.value);
        grid->addWidget(label, pair.row, pair.column);
        grid->addWidget(pair.value, pair.row, pair.column + 1);
        grid->setColumnStretch(pair.column + 1, 1);
    }
    return totals;
}

QWidget* ResultPage::createDeleteCounts()
{
    m_deleteCountsRow = new QWidget(this);
    m_deleteBar = new QProgressBar(m_deleteCountsRow);
    m_deleteBar->setTextVisible(false); // the label beside it says more
    m_deleteCounts = valueLabel(QString(), m_deleteCountsRow);
    auto* row = new QHBoxLayout(m_deleteCountsRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_deleteBar, 1);
    row->addWidget(m_deleteCounts);
    // Bar and counts are hidden as one row until flush has counts to show.
    m_deleteCountsRow->hide();
    return m_deleteCountsRow;
}

// Builds the chart and the tree view below it, and wires up folding, ticking, sorting and the Keep
// action.
QWidget* ResultPage::createResultGroup()
{
    auto* group = new QGroupBox(tr("Result list"), this);
    m_listView = new CheckTreeView(group);
    m_listView->setList(&m_groups, {240, 110, 90, 150, 500});
    m_listView->viewport()->installEventFilter(this);
    // No arrow at first: the list starts in the order of the scan.
    m_listView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the column with the arrow. With the arrow set to -1
    // before, ResultGroupModel::sort gets -1 and leaves the list alone.
    m_listView->setSortingEnabled(true);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only while the list has the focus: the other results page holds the same shortcut.
    m_keep = new QAction(tr("Keep: never list again"), m_listView);
    m_keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_keep->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_listView->addAction(m_keep);
    m_listView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_selectAll = new HeaderCheckBox(m_listView, m_listView->header());
    m_selectAll->setChecked(true);
    // The clicked signal comes from the user only; a setChecked in code does not rewrite the marks
    // of the whole list.
    connect(m_selectAll, &QCheckBox::clicked, this, &ResultPage::selectAllClicked);
    connect(m_listView, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { remember(index, true); });
    connect(m_listView, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { remember(index, false); });
    // A reset makes the view forget which groups are unfolded, and inserted rows may bring new
    // groups or push one over the folding limit, so the folding is applied after both.
    connect(&m_groups, &QAbstractItemModel::modelReset, this, &ResultPage::applyFolding);
    connect(&m_groups, &QAbstractItemModel::rowsInserted, this, &ResultPage::applyFolding);
    // A sort the list dropped left it in no order the arrow could show.
    connect(&m_list, &ResultListModel::sortDropped, this, [this] {
        m_listView->header()->setSortIndicator(-1, m_listView->header()->sortIndicatorOrder());
    });
    // Where the space goes above the list; the user may drag it smaller or away.
    auto* split = new QSplitter(Qt::Vertical, group);
    split->addWidget(createChart(split));
    split->addWidget(m_listView);
    split->setStretchFactor(1, 1);
    // Needs m_chart, which createChart set above when the splitter got its first widget.
    split->setSizes({m_chart->heightForRows(GroupSizeChart::LargestGroups + 1), 1000});
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(split);
    return group;
}

QWidget* ResultPage::createChart(QWidget* parent)
{
    m_chart = new BarChartView(parent);
    m_chart->setAccessibleName(tr("Largest groups"));
    m_chart->setEmptyText(tr("Nothing found yet."));
    auto* chart = new GroupSizeChart(m_groups, *m_chart, this);
    connect(chart, &GroupSizeChart::groupActivated, this, &ResultPage::showGroup);
    return m_chart;
}

// Brings the group shown in the given row to the top and unfolds it. The unfolding counts as the
// user's choice: it passes through remember and outlasts later regroupings.
void ResultPage::showGroup(int row)
{
    const QModelIndex group = m_groups.index(row, 0);
    m_listView->setExpanded(group, true);
    m_listView->setCurrentIndex(group);
    m_listView->scrollTo(group, QAbstractItemView::PositionAtTop);
    m_listView->setFocus(Qt::OtherFocusReason);
}

QWidget* ResultPage::createButtons()
{
    auto* buttons = new QWidget(this);
    m_pause = new QPushButton(tr("Pause"), buttons);
    m_continue = new QPushButton(tr("Continue"), buttons);
    m_cancel = new QPushButton(tr("Cancel"), buttons);
    m_delete = new QPushButton(tr("Delete"), buttons);
    // "Pause" and "Continue" share one place: one of them is hidden at any time.
    m_continue->hide();
    m_delete->setEnabled(false);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (QPushButton* button : {m_pause, m_continue, m_cancel, m_delete})
        row->addWidget(button);
    return buttons;
}

// The report waits in m_pendingMatches until flush. foundBytes is the running total of the scan,
// not the size of this match, so it replaces the former value.
void ResultPage::addMatch(const ScanReport& report, qint64 foundBytes)
{
    m_pendingMatches.push_back(report);
    m_foundBytes = foundBytes;
    scheduleFlush();
    scheduleScanProgress();
}

void ResultPage::showFolder(const QString& directory, quint64 foldersWalked)
{
    m_place = directory;
    m_foldersWalked = foldersWalked;
    scheduleScanProgress();
}

// A running timer is left alone: starting it anew with each report would put the line off for as
// long as reports keep coming.
void ResultPage::scheduleScanProgress()
{
    if (!m_progressTimer.isActive())
        m_progressTimer.start();
}

void ResultPage::writeScanProgress()
{
    // Matches still waiting for flush count as found: 300 rows in the list and 20 waiting give
    // 320.
    const qint64 found = m_list.rowCount() + qint64(m_pendingMatches.size());
    m_scanningPath->showPath(m_place,
                             ProgressTexts::scanText(m_foldersWalked, found, m_foundBytes) +
                                 QStringLiteral(": "));
}

void ResultPage::showScanCompleted()
{
    // A write still due would replace the closing text with a folder's path.
    m_progressTimer.stop();
    m_scanningPath->setText(tr("Scan completed."));
}

// Only the latest text is kept: of several that come before the next flush, the last one is shown.
void ResultPage::showDeleteProgress(const QString& text)
{
    m_pendingProgress = text;
    scheduleFlush();
}

void ResultPage::showDeleteCounts(const DeleteProgress& progress)
{
    // Like the text above, newer counts replace those not yet written.
    m_pendingCounts = progress;
    scheduleFlush();
}

void ResultPage::hideDeleteProgress()
{
    m_deleteProgress->hide();
    m_deleteCountsRow->hide();
}

void ResultPage::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // Runs once the worker's hand-over, which may carry many reports, has returned.
    QMetaObject::invokeMethod(this, &ResultPage::flush, Qt::QueuedConnection);
}

// Writes what has gathered since the last time: delete counts, delete text, then matches. It may
// also be called directly; a queued call that comes afterwards finds nothing pending and changes
// nothing.
void ResultPage::flush()
{
    // Cleared first, so that a report coming in while this runs queues another flush.
    m_flushScheduled = false;
    if (m_pendingCounts) {
        m_deleteCountsRow->show();
        // A bar counts in int: a list has fewer rows than that. A range of none would show
        // a busy bar.
        m_deleteBar->setRange(0, int(qMax<qint64>(1, m_pendingCounts->total)));
        m_deleteBar->setValue(int(m_pendingCounts->done));
        m_deleteCounts->setText(
            ProgressTexts::deleteText(m_pendingCounts->done, m_pendingCounts->total,
                                      m_pendingCounts->doneBytes, m_pendingCounts->totalBytes));
        m_pendingCounts.reset();
    }
    if (m_pendingProgress) {
        m_deleteProgress->show();
        m_deleteProgress->setText(*m_pendingProgress);
        m_pendingProgress.reset();
    }
    if (m_pendingMatches.empty())
        return;
    // Appending makes m_groups sort the rows into their groups through rowsInserted, and with that
    // applyFolding runs too.
    m_list.appendMatches(m_pendingMatches);
    m_pendingMatches.clear();
    QHeaderView* header = m_listView->header();
    // New rows are added at the end, whatever the list was sorted by, so the arrow would no longer
    // be true. Setting it to -1 starts no sort.
    if (header->sortIndicatorSection() >= 0)
        header->setSortIndicator(-1, header->sortIndicatorOrder());
    m_totalFiles->setText(QString::number(m_list.rowCount()));
    showSize(*m_totalSize, m_foundBytes);
    writeSelectionTotals();
    if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void ResultPage::showNewestGroup()
{
    // The group row, not the entry: scrolling to an entry would unfold a folded group.
    const QModelIndex newest = m_groups.indexOfListRow(m_list.rowCount() - 1);
    // Invalid when the list is empty, as row -1 is then asked for, or while a regrouping is
    // pending; the view then stays where it is.
    if (newest.isValid())
        m_listView->scrollTo(newest.parent());
}

void ResultPage::clearList()
{
    // Takes in the waiting matches so that they go with the old list; left waiting, they would
    // turn up in the list of the next scan.
    flush();
    m_progressTimer.stop(); // what it would write is of the list going
    m_list.clear();
    m_expanded.clear(); // a new scan starts with every group by its size
}

void ResultPage::writeSelectionTotals()
{
    m_selectFiles->setText(m_selection->countText());
    showSize(*m_selectSize, m_selection->checkedBytes());
}

// With false the rows keep their places: a sort still under way is dropped, and neither a click on
// the header nor the Keep action can start a change. Dropping the sort matters as much as locking
// the header, as its result would otherwise arrive later.
void ResultPage::setRowsMovable(bool movable)
{
    if (!movable)
        m_list.dropPendingSort();
    m_listView->header()->setSectionsClickable(movable);
    m_keep->setEnabled(movable);
}

void ResultPage::writeEmptyTotals()
{
    m_totalFiles->setText(QStringLiteral("0"));
    showSize(*m_totalSize, 0);
    writeSelectionTotals();
}

// Gives the selected entries as rows of the flat list, in ascending order, since the selection
// comes in no fixed order. Selected group rows stand for no list row (listRow gives -1) and are
// passed over, so selecting a group alone yields nothing.
std::vector<int> ResultPage::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_listView->selectionModel()->selectedRows()) {
        if (const int row = m_groups.listRow(index); row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The rows are places in the flat list, as selectedRows gives them. The size label takes the
// caller's foundBytes, the total left after the removal; the tree regroups on a later turn of the
// event loop.
void ResultPage::takeOutRows(const std::vector<int>& rows, qint64 foundBytes)
{
    m_list.removeRowsAt(rows);
    m_totalFiles->setText(QString::number(m_list.rowCount()));
    showSize(*m_totalSize, foundBytes);
    writeSelectionTotals();
}

void ResultPage::selectAllClicked(bool checked)
{
    // Matches still waiting are put into the list first, so that they get the new mark as well.
    flush();
    m_list.setAllChecked(checked);
    writeSelectionTotals();
}

void ResultPage::remember(const QModelIndex& group, bool expanded)
{
    // Only folding done outside applyFolding is kept. Without the m_folding test the defaults set
    // there would be stored as if the user had chosen them, and a growing group would no longer
    // fold by its size.
    if (!m_folding && m_groups.isGroup(group))
        m_expanded.insert(m_groups.groupKey(group), expanded);
}

// Folds or unfolds each group by the remembered choice or, where there is none, by size: 50
// entries start unfolded, 51 folded. As it runs after each insertion, a group nobody touched folds
// once it grows past the limit.
void ResultPage::applyFolding()
{
    m_folding = true;
    for (int row = 0; row < m_groups.rowCount(); ++row) {
        const QModelIndex group = m_groups.index(row, 0);
        const bool small = m_groups.rowCount(group) <= ResultGroupModel::FoldedFrom;
        const bool expanded = m_expanded.value(m_groups.groupKey(group), small);
        if (m_listView->isExpanded(group) != expanded)
            m_listView->setExpanded(group, expanded);
    }
    m_folding = false;
}

bool ResultPage::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere on the list recomputes the selection labels; a check mark changed
    // with the keyboard does not. Queued, so a click on a check box counts its new mark.
    if (watched == m_listView->viewport() && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &ResultPage::writeSelectionTotals, Qt::QueuedConnection);
    // The click is only observed here and still goes on to the list, which changes the selection
    // or the mark.
    return QWidget::eventFilter(watched, event);
}
