#pragma once

#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

#include "engine/results/ResultListModel.h"
#include "engine/results/ScanReport.h"
#include "engine/scan/CleanKind.h"
#include "workflows/DeleteProgress.h"
#include "workflows/FolderLabel.h"
#include "workflows/ResultGroupModel.h"

class AnimateControl;
class BarChartView;
class CheckTreeView;
class HeaderCheckBox;
class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class SelectionTotals;

// What tells the Quick Clean results page from its Deep Clean twin.
struct ResultPageSetup {
    QString nameCaption;     // caption of column 0, its leading blanks clear of the select-all box
    QString scanningText;    // folder label at creation
    QString totalSizeText;   // "Total Size:" at creation
    QString selectFilesText; // "Select Files:" at creation
    CleanKind kind;          // the clean the page shows
    // "Delete completed: ..." goes to "Total Files:" (else to the delete progress label).
    bool completionOnTotals;
    // Each delete progress report disables "Cancel" again (else only "Delete").
    bool progressDisablesCancel;
};

// A results page: how far the scan has come and the folder being searched, the result list
// with its select-all box and a chart of its largest groups above it, the running and
// selection totals, the delete progress, the run buttons and the animation.
// The list shows its entries grouped (ResultGroupModel), groups largest first; a group of
// many entries starts folded, and a group keeps what the user made of it while the list
// changes. A click on a column header sorts the entries within each group by that column;
// rows found after a sort come below the sorted ones, and the header's arrow goes, as the
// list is no longer in order.
// Rows can be selected (several with Shift and Ctrl); the list's context menu and Ctrl+K
// offer to keep the selected ones, which the runs carry out (keepAction()).
//
// What a worker reports reaches the page once per hand-over: every match of a hand-over goes
// into a pending batch, which reaches the list in one insertion when the hand-over is over,
// and the delete progress labels take the last text reported. The labels then show what they
// would show had each report been handled on its own. The scan's progress line in place of
// the folder ("12,345 folders, 1,024 found, 71.6 MiB: /home/ann/.cache/…") is written a few
// times a second at most, from the last folder and counts reported.
class ResultPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultPage)

public:
    explicit ResultPage(const ResultPageSetup& setup, QWidget* parent = nullptr);
    ~ResultPage() override;

    const ResultPageSetup& setup() const { return m_setup; }

    // A match: a checked row, and "Total Size:" for the run's byte total after it.
    void addMatch(const ScanReport& report, qint64 foundBytes);
    // The folder being searched, and how many folders the scan has walked so far.
    void showFolder(const QString& directory, quint64 foldersWalked);
    // "Scan completed." in place of the progress line.
    void showScanCompleted();
    // The delete progress label, shown with this text.
    void showDeleteProgress(const QString& text);
    // The delete progress bar and its text, shown with these counts.
    void showDeleteCounts(const DeleteProgress& progress);
    // Hides the delete progress: its label, its bar and their text.
    void hideDeleteProgress();
    // Brings pending rows and texts onto the page now.
    void flush();
    // Empties the list (pending rows first reach it, as they would have one by one).
    void clearList();
    // "Select Files:" and "Select Size:" from the current check marks.
    void writeSelectionTotals();
    // Whether rows may change places or leave at the user's asking (a sort by a click on a
    // column header, Keep): not while a delete works through them by their places.
    void setRowsMovable(bool movable);
    // The four totals of an empty list: "0", the zero size and the zero selection texts.
    void writeEmptyTotals();
    // The list rows of the selected entries, in list order.
    std::vector<int> selectedRows() const;
    // Takes the rows out of the list and writes the totals without them: "Total Files:",
    // "Total Size:" for the run's byte total left, and the selection's.
    void takeOutRows(const std::vector<int>& rows, qint64 foundBytes);

    ResultListModel& list() { return m_list; }
    ResultGroupModel& groups() { return m_groups; }
    const SelectionTotals& selection() const { return *m_selection; }
    CheckTreeView* listView() const { return m_listView; }
    // The largest groups as bars; a click or Enter on one shows its group in the list.
    BarChartView* chart() const { return m_chart; }
    HeaderCheckBox* selectAllBox() const { return m_selectAll; }
    QLabel* scanningPath() const { return m_scanningPath; }
    QLabel* totalFiles() const { return m_totalFiles; }
    QLabel* totalSize() const { return m_totalSize; }
    QLabel* selectFiles() const { return m_selectFiles; }
    QLabel* selectSize() const { return m_selectSize; }
    QLabel* deleteProgress() const { return m_deleteProgress; }
    QProgressBar* deleteBar() const { return m_deleteBar; }
    QLabel* deleteCounts() const { return m_deleteCounts; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* deleteButton() const { return m_delete; }
    AnimateControl* animation() const { return m_animation; }
    // "Keep: never list again", on the list's context menu and on Ctrl+K in the list.
    QAction* keepAction() const { return m_keep; }

private:
    QWidget* createTotals();
    QWidget* createResultGroup();
    QWidget* createButtons();
    QWidget* createDeleteCounts();
    QWidget* createChart(QWidget* parent);
    // Unfolds the group in `row`, makes it current and scrolls it to the top of the list.
    void showGroup(int row);
    void scheduleFlush();
    void showNewestGroup();
    void scheduleScanProgress();
    void writeScanProgress();
    void selectAllClicked(bool checked);
    // Folds or unfolds each group: as the user left it, else by its size.
    void applyFolding();
    void remember(const QModelIndex& group, bool expanded);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ResultPageSetup m_setup;
    ResultListModel m_list;
    ResultGroupModel m_groups;
    QHash<QString, bool> m_expanded; // the groups the user folded or unfolded, by their keys
    bool m_folding = false;          // the page itself folds groups
    SelectionTotals* m_selection;

    std::vector<ScanReport> m_pendingMatches;
    std::optional<QString> m_pendingProgress;
    std::optional<DeleteProgress> m_pendingCounts;
    QString m_place;             // the folder the scan was in at its last report
    quint64 m_foldersWalked = 0; // by then
    qint64 m_foundBytes = 0;
    QTimer m_progressTimer; // writes the scan's progress line a few times a second at most
    bool m_flushScheduled = false;
    QTimer m_scrollTimer; // keeps the newest row's group in sight, a few times a second at most

    AnimateControl* m_animation;
    FolderLabel* m_scanningPath;
    QLabel* m_totalFiles;
    QLabel* m_totalSize;
    QLabel* m_selectFiles;
    QLabel* m_selectSize;
    QLabel* m_deleteProgress;
    QWidget* m_deleteCountsRow;
    QProgressBar* m_deleteBar;
    QLabel* m_deleteCounts;
    CheckTreeView* m_listView;
    BarChartView* m_chart;
    HeaderCheckBox* m_selectAll;
    QPushButton* m_pause;
    QPushButton* m_continue;
    QPushButton* m_cancel;
    QPushButton* m_delete;
    QAction* m_keep;
};
