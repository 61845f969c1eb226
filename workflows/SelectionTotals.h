#pragma once

#include <QObject>

class ResultListModel;

// The count and bytes of the checked rows of a result list, kept current as rows come, go
// and change their check marks, so the selection labels never need a pass over the list.
class SelectionTotals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionTotals)

public:
    explicit SelectionTotals(ResultListModel& list, QObject* parent = nullptr);

    qint64 checkedCount() const { return m_checkedCount; }
    qint64 checkedBytes() const { return m_checkedBytes; }

    // The text "Select Files:" shows for the current selection.
    QString countText() const;
    // "3 folders and 41 files, 450.0 KiB": what a delete of the selection takes.
    QString summaryText() const;

private:
    void rowsAdded(int first, int last);
    void rowsLeaving(int first, int last);
    void rowChecked(int row, bool checked);
    void allChecked(bool checked);
    void reset();

    ResultListModel& m_list;
    qint64 m_checkedCount = 0;
    qint64 m_checkedFolders = 0; // of the checked rows, the folders, each with all it holds
    qint64 m_allFolders = 0;
    qint64 m_checkedBytes = 0;
    qint64 m_allBytes = 0; // of every row, checked or not: what select-all makes checked
};
