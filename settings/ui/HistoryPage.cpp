#include "settings/ui/HistoryPage.h"

#include "platform/desktop/DataFiles.h"
#include "platform/models/CheckableListModel.h"
#include "widgets/CheckTableView.h"

#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// History rows have no check box: the list model gives every row one, so it is neither
// drawn nor toggled here.
class PlainRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }

    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override
    {
        return false;
    }
};

} // namespace

HistoryPage::HistoryPage(QWidget* parent)
    : QWidget(parent)
    , m_file(DataFiles::HistoryFile)
    , m_list(new CheckableListModel(
          {QStringLiteral("Scanned Time"), QStringLiteral("Scanned Report")}, this))
    , m_view(new CheckTableView)
    , m_popup(new QMenu(this))
    , m_clean(m_popup->addAction(QStringLiteral("Clean History Report")))
{
    m_list->setCaptionsEditable(true);
    m_view->setList(m_list, {200, 200});
    m_view->setItemDelegate(new PlainRowDelegate(m_view));
    m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_view->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void HistoryPage::load()
{
    m_file.load(*m_list);
}

void HistoryPage::reload()
{
    m_file.takeNewRows(*m_list);
}

void HistoryPage::save(int rowLimit)
{
    m_file.save(rowLimit, *m_list);
}
