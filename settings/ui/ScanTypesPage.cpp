/*
 * Keeps the junk-file types as rows of one list model, which the table shows and edits in place.
 * setScanTypes() replaces the rows and scanTypes() builds new objects from what they hold at that
 * moment, so edits and check marks are included. An edited filter passes the delegate before it
 * reaches the model.
 */
#include "settings/ui/ScanTypesPage.h"

#include "engine/scan/ScanType.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ScanTypeText.h"
#include "widgets/CheckTableView.h"
#include "widgets/ErrorBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The in-place edit of an include filter refuses a text that the junk-file type list could
// not store or that matches every file name, says why, and keeps the old filter.
class FilterEditDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // Only the base call at the end writes to the model, so returning before it leaves the old
        // filter. An editor that is not a line edit gives an empty refusal and goes on to that
        // call.
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        const QString refusal = edit ? ScanTypeText::filterRefusal(edit->text()) : QString();
        if (!refusal.isEmpty()) {
            // Shown once the editor has closed, so the box does not run inside the
            // editor's own focus change.
            auto* view = qobject_cast<QWidget*>(parent());
            // With the view as context, the box is dropped if the view is destroyed first.
            QTimer::singleShot(0, view, [view, refusal] { showErrorBox(view->window(), refusal); });
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

ScanTypesPage::ScanTypesPage(QWidget* parent)
    : QWidget(parent)
    , m_list(new CheckableListModel({tr("File type"), tr("Description"), QString()}, this))
    , m_view(new CheckTableView)
    , m_add(new QPushButton(tr("Add")))
    , m_remove(new QPushButton(tr("Remove")))
    , m_default(new QPushButton(tr("Restore defaults")))
{
    m_list->setCaptionsEditable(true);
    m_view->setList(m_list, {200, 200});
    m_view->setColumnHidden(2, true); // the default flag
    m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The view does not own its delegates, so the parent frees this one; setModelData() also finds
    // the window through it.
    m_view->setItemDelegateForColumn(0, new FilterEditDelegate(m_view));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_add, m_remove, m_default}) {
        // Push buttons in a dialog are auto-default, so Enter could otherwise press one.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* group = new QGroupBox(tr("Junk file types"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_view);
    groupLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void ScanTypesPage::setScanTypes(const QList<ScanType>& types)
{
    // An enabled "*.tmp", "Temporary files", "1" becomes a checked row with caption "*.tmp" and
    // sub-items 0 and 1 holding the other two texts.
    QList<CheckableListModel::Row> rows;
    for (const ScanType& type : types)
        rows += {type.isEnabled(), type.filter(), {type.description(), type.defaultFlag()}};
    m_list->clear();
    m_list->appendRows(rows);
}

QList<ScanType> ScanTypesPage::scanTypes() const
{
    QList<ScanType> types;
    for (int row = 0; row < m_list->rowCount(); ++row)
        types += ScanType(m_list->isChecked(row), m_list->caption(row), m_list->subItem(row, 0),
                          m_list->subItem(row, 1));
    return types;
}

void ScanTypesPage::removeSelected()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_list->removeRowAt(selected.first().row());
}

void ScanTypesPage::checkDefaults()
{
    // Works on the rows still present: a default type that was removed does not come back.
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (m_list->subItem(row, 1) == QStringLiteral("1"))
            m_list->setChecked(row, true);
}
