#pragma once

#include "settings/HistoryFileSync.h"

#include <QWidget>

class CheckableListModel;
class CheckTableView;
class QAction;
class QMenu;
class QPushButton;

// Page 3 of the options dialog: the scan history, one row per completed delete, with a
// popup command that empties it, and "Restore the last clean", which puts back what the
// newest clean moved to the trash (CleanUndo) while any of it is still there. The rows come
// from the history file, which command-line cleans write too (HistoryFileSync).
class HistoryPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryPage)

public:
    explicit HistoryPage(QWidget* parent = nullptr);

    CheckableListModel* list() const { return m_list; }
    CheckTableView* view() const { return m_view; }
    QMenu* contextMenu() const { return m_popup; }
    QAction* clearHistoryAction() const { return m_clean; }
    QPushButton* restoreButton() const { return m_restore; }

    // The history file: the creation-time load, the rows another process added since
    // (appended), and the save at Exit that keeps those too. Each throws PlatformError
    // naming the file.
    void load();
    void reload();
    void save(int rowLimit);

    // Enables "Restore the last clean" while an entry of the last clean is still in the
    // trash.
    void updateRestore();
    // "Restore the last clean": restores, then tells in a box (shown without waiting) how
    // many entries went back and names each that did not, with why.
    void restoreLastClean();

protected:
    void showEvent(QShowEvent* event) override;

private:

    HistoryFileSync m_file;
    CheckableListModel* m_list;
    CheckTableView* m_view;
    QMenu* m_popup;
    QAction* m_clean;
    QPushButton* m_restore;
};
