#pragma once

#include <QObject>

class CheckableListModel;

// The count and KiB of the checked rows of a result list, kept current as rows come, go
// and change their check marks, so the selection labels never need a pass over the list.
class SelectionTotals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionTotals)

public:
    explicit SelectionTotals(CheckableListModel& list, QObject* parent = nullptr);

    qint64 checkedCount() const { return m_checkedCount; }
    qint64 checkedKiB() const { return m_checkedKiB; }

    // The texts "Select Files:" and "Select Size:" show for the current selection.
    QString countText() const;
    QString sizeText() const;

private:
    qint64 rowKiB(int row) const;
    void rowsAdded(int first, int last);
    void rowsLeaving(int first, int last);
    void rowChecked(int row, bool checked);
    void allChecked(bool checked);
    void reset();

    CheckableListModel& m_list;
    qint64 m_checkedCount = 0;
    qint64 m_checkedKiB = 0;
    qint64 m_allKiB = 0; // of every row, checked or not: what select-all makes checked
};
