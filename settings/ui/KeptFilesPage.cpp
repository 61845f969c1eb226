/*
 * Shows the keep-list and collects removals until they are saved. Two lists carry the state:
 * m_loaded is what the page returns to on revert, and m_removed holds the paths taken off since.
 * Loading fills the first and resets the second.
 */
#include "settings/ui/KeptFilesPage.h"

#include "engine/scan/KeepList.h"
#include "platform/desktop/DataFiles.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A row's path as the keep-list holds it; its text is for the eye only.
constexpr int PathRole = Qt::UserRole;

} // namespace

KeptFilesPage::KeptFilesPage(QWidget* parent)
    : QWidget(parent)
    , m_list(new QListWidget)
    , m_remove(new QPushButton(tr("Remove")))
{
    auto* about =
        new QLabel(tr("Files and folders no scan lists again. Keep one from a result list "
                      "(right-click or Ctrl+K) or with \"brushwinder keep\"."));
    about->setWordWrap(true);
    about->setTextFormat(Qt::PlainText);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &KeptFilesPage::removeSelected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_remove);

    auto* group = new QGroupBox(tr("Kept files"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(about);
    groupLayout->addWidget(m_list);
    groupLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void KeptFilesPage::load()
{
    // If the read throws, the assignment does not happen and the page keeps its earlier list.
    m_loaded = KeepList::read(DataFiles::KeepListFile);
    revert();
}

void KeptFilesPage::revert()
{
    m_removed.clear();
    fill(m_loaded);
}

void KeptFilesPage::fill(const QList<QByteArray>& paths)
{
    m_list->clear();
    for (const QByteArray& path : paths) {
        // Passing m_list as parent also appends the item. Decoding a name can lose bytes that are
        // not valid text, so the raw path is stored beside it.
        auto* row = new QListWidgetItem(QFile::decodeName(path), m_list);
        row->setData(PathRole, path);
        row->setToolTip(row->text());
    }
}

void KeptFilesPage::removeSelected()
{
    // selectedItems returns its own list, so deleting rows during the loop is fine; the path must
    // be read before its row goes.
    for (QListWidgetItem* row : m_list->selectedItems()) {
        m_removed += row->data(PathRole).toByteArray();
        delete row;
    }
}

void KeptFilesPage::save()
{
    if (m_removed.isEmpty())
        return;
    // When this throws, the lines below are skipped and the removals stay pending for another try.
    KeepList::remove(DataFiles::KeepListFile, m_removed);
    // Keeps a later revert in step with the file: with A, B and C loaded and B removed, it shows A
    // and C.
    for (const QByteArray& path : std::as_const(m_removed))
        m_loaded.removeAll(path);
    m_removed.clear();
}
