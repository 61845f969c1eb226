#include "settings/ui/HistoryPage.h"

#include "engine/clean/CleanUndo.h"
#include "platform/desktop/DataFiles.h"
#include "platform/error/PlatformError.h"
#include "platform/models/CheckableListModel.h"
#include "Product.h"
#include "settings/CleanRecord.h"
#include "settings/ui/HistoryRows.h"
#include "settings/ui/ShownHistoryReports.h"
#include "widgets/CheckTableView.h"
#include "widgets/ErrorBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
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

const char* const restoreTip = QT_TRANSLATE_NOOP(
    "HistoryPage", "Put what the last clean moved to the trash back where it was");

} // namespace

HistoryPage::HistoryPage(QWidget* parent)
    : QWidget(parent)
    , m_file(DataFiles::HistoryFile)
    , m_list(new CheckableListModel({tr("Time"), tr("Report")}, this))
    , m_view(new CheckTableView)
    , m_popup(new QMenu(this))
    , m_clean(m_popup->addAction(tr("Clear the history")))
    , m_restore(new QPushButton(tr("Restore the last clean")))
{
    m_list->setCaptionsEditable(true);
    auto* shown = new ShownHistoryReports(this);
    shown->setSourceModel(m_list);
    m_view->setList(shown, {200, 200});
    m_view->setItemDelegate(new PlainRowDelegate(m_view));
    m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_view->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    layout->addLayout(buttons);
    m_restore->setEnabled(false);
    m_restore->setToolTip(tr(restoreTip));
    connect(m_restore, &QPushButton::clicked, this,
            [this] { runGuarded(window(), [this] { restoreLastClean(); }); });
}

void HistoryPage::updateRestore()
{
    bool restorable = false;
    try {
        restorable = CleanUndo::canRestore(DataFiles::LastCleanTrashFile);
    } catch (const PlatformError&) {
        // Silent by design: a record that cannot be read has nothing to restore, and the
        // button says so by staying off.
    }
    m_restore->setEnabled(restorable);
    // Shown also while the button is off: the last clean may have freed everything it took.
    const QString note = CleanRecord::notRestorableNote();
    m_restore->setToolTip(note.isEmpty() ? tr(restoreTip)
                                         : tr(restoreTip) + QStringLiteral(".\n") + note);
}

void HistoryPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateRestore();
}

void HistoryPage::restoreLastClean()
{
    const QList<CleanUndo::Result> results = CleanUndo::restore(DataFiles::LastCleanTrashFile);
    updateRestore();
    QString text = CleanUndo::report(results);
    // What went for good is not in the trash: the user who expects it back is told.
    if (const QString note = CleanRecord::notRestorableNote(); !note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    auto* box = new QMessageBox(QMessageBox::Information, Product::title(), text, QMessageBox::Ok,
                                window());
    box->setTextFormat(Qt::PlainText); // paths are not markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void HistoryPage::load()
{
    QList<HistoryRow> rows = HistoryRows::of(*m_list);
    m_file.load(rows);
    HistoryRows::show(*m_list, rows);
    updateRestore();
}

void HistoryPage::reload()
{
    updateRestore();
    QList<HistoryRow> added;
    m_file.takeNewRows(added);
    HistoryRows::append(*m_list, added);
}

void HistoryPage::save(int rowLimit)
{
    QList<HistoryRow> rows = HistoryRows::of(*m_list);
    const qsizetype shown = rows.size();
    // The rows another process added are the window's too, even when the write then fails:
    // the file sync counts them as read.
    const auto showAdded = qScopeGuard([&] { HistoryRows::append(*m_list, rows.mid(shown)); });
    m_file.save(rowLimit, rows);
}
