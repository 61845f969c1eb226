#include "widgets/CheckTableView.h"

#include "widgets/CheckViewBasics.h"

#include <QHeaderView>
#include <QKeyEvent>

// The row count the table's vertical header sees. Qt's header does work in proportion to
// the number of rows for every insertion and removal it is told of, which would make a
// delete that takes rows off one at a time quadratic. Every row has the same height, so the
// header only needs the count: removals reach it together, once the current turn of the
// event loop is over (before the next paint, which is posted with lower priority).
class RowCountMirror final : public QAbstractTableModel {
public:
    explicit RowCountMirror(QAbstractItemModel& source)
        : m_source(source)
        , m_rows(source.rowCount())
    {
        connect(&source, &QAbstractItemModel::rowsInserted, this, &RowCountMirror::follow);
        connect(&source, &QAbstractItemModel::modelReset, this, &RowCountMirror::follow);
        connect(&source, &QAbstractItemModel::rowsRemoved, this, &RowCountMirror::followLater);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    void follow()
    {
        m_followScheduled = false;
        const int rows = m_source.rowCount();
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
    }

    void followLater()
    {
        if (m_followScheduled)
            return;
        m_followScheduled = true;
        QMetaObject::invokeMethod(this, &RowCountMirror::follow, Qt::QueuedConnection);
    }

    QAbstractItemModel& m_source;
    int m_rows;
    bool m_followScheduled = false;
};

CheckTableView::CheckTableView(QWidget* parent)
    : QTableView(parent)
{
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setUpCheckView(*this, *horizontalHeader());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

CheckTableView::~CheckTableView() = default;

void CheckTableView::setList(QAbstractItemModel* list, const QList<int>& columnWidths)
{
    setModel(list);
    m_rowCount = std::make_unique<RowCountMirror>(*list);
    verticalHeader()->setModel(m_rowCount.get());
    for (int column = 0; column < columnWidths.size(); ++column)
        setColumnWidth(column, columnWidths[column]);
}

void CheckTableView::keyPressEvent(QKeyEvent* event)
{
    if (!tickCurrentRowOnSpace(*this, *event))
        QTableView::keyPressEvent(event);
}
