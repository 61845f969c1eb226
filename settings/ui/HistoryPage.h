#pragma once

#include <QWidget>

class CheckableListModel;
class CheckTableView;
class QAction;
class QMenu;

// Page 3 of the options dialog: the scan history, one row per completed delete, with a
// popup command that empties it.
class HistoryPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryPage)

public:
    explicit HistoryPage(QWidget* parent = nullptr);

    CheckableListModel* list() const { return m_list; }
    CheckTableView* view() const { return m_view; }
    QMenu* contextMenu() const { return m_popup; }
    QAction* clearHistoryAction() const { return m_clean; }

private:
    CheckableListModel* m_list;
    CheckTableView* m_view;
    QMenu* m_popup;
    QAction* m_clean;
};
