#include "settings/ui/OptionsDialog.h"

#include "engine/scan/ScanRoots.h"
#include "engine/scan/ScanTypeList.h"
#include "platform/desktop/DataFiles.h"
#include "platform/models/CheckableListModel.h"
#include "Product.h"
#include "settings/ConfigFile.h"
#include "settings/ui/AddScanTypeDialog.h"
#include "settings/ui/DesktopLinks.h"
#include "settings/ui/GeneralSettingsPage.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/KeptFilesPage.h"
#include "settings/ui/ScanTypesPage.h"
#include "settings/ui/ScheduleBox.h"
#include "widgets/Artwork.h"
#include "widgets/CheckListView.h"
#include "widgets/ErrorBox.h"
#include "widgets/LinkButton.h"
#include "widgets/WindowColours.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The node at a position of the depth-first walk over the tree, or none.
QTreeWidgetItem* nodeAt(QTreeWidget* tree, int absoluteIndex)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (absoluteIndex-- == 0)
            return *it;
    return nullptr;
}

int absoluteIndexOf(QTreeWidget* tree, const QTreeWidgetItem* node)
{
    int index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
        if (*it == node)
            return index;
    return -1;
}

QWidget* emptyPage(const QString& caption)
{
    auto* page = new QWidget;
    page->setWindowTitle(caption);
    return page;
}

// Gives each row of the scan-root list whose sub-item 0 names a variable its root as the
// caption, checked, or, when the variable gives none, an empty caption, unchecked; returns
// why each such row is skipped.
QStringList resolveScanRoots(CheckableListModel& list)
{
    QStringList skipped;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString name = list.subItem(row, 0);
        if (name.isEmpty())
            continue;
        const ResolvedRoot resolved = ResolveScanRoot(name);
        list.setCaption(row, resolved.root);
        list.setChecked(row, !resolved.root.isEmpty());
        if (!resolved.whySkipped.isEmpty())
            skipped += resolved.whySkipped;
    }
    return skipped;
}

} // namespace

struct OptionsDialog::Opening {
    ConfigFile::GeneralSettings general;
    QList<CheckableListModel::Row> scanTypes;
};

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent)
    , m_tree(new QTreeWidget(this))
    , m_pages(new QStackedWidget(this))
{
    setWindowTitle(tr("Options"));
    setFont(windowFont());
    setFixedSize(656, 493);
    setModal(true);

    m_tree->setGeometry(10, 10, 193, 415);
    m_tree->setHeaderHidden(true);
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 3px 0; }"));
    m_tree->setRootIsDecorated(true);
    auto* general = new QTreeWidgetItem(m_tree, {tr("General settings")});
    auto* scan = new QTreeWidgetItem(m_tree, {tr("Scan settings")});
    new QTreeWidgetItem(scan, {tr("Junk file types")});
    new QTreeWidgetItem(m_tree, {tr("History")});
    new QTreeWidgetItem(m_tree, {tr("Kept files")});
    m_tree->setCurrentItem(general);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &OptionsDialog::treeNodeClicked);

    QWidget* header = createHeader();
    header->setGeometry(213, 10, 433, 52);
    createPages();
    m_pages->setGeometry(213, 70, 433, 355);
    connect(m_pages, &QStackedWidget::currentChanged, this, &OptionsDialog::showPageTitle);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(10, 436, 636, 2);

    // Coloured by the dialog's style sheet (applyColours), which follows the palette.
    auto* help = new LinkButton(tr("Help"), QColor(), this);
    help->setObjectName(QStringLiteral("helpLink"));
    help->setFont(windowFont(11, true));
    help->adjustSize();
    help->move(14, 455);
    connect(help, &QPushButton::clicked, this, &OptionsDialog::helpClicked);

    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    ok->setGeometry(466, 449, 85, 30);
    cancel->setGeometry(561, 449, 85, 30);
    for (QPushButton* button : {ok, cancel})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::cancelClicked);

    connect(m_scanTypes->addButton(), &QPushButton::clicked, this, &OptionsDialog::addClicked);
    connect(m_scanTypes->removeButton(), &QPushButton::clicked, this,
            &OptionsDialog::removeClicked);
    connect(m_scanTypes->defaultButton(), &QPushButton::clicked, this,
            &OptionsDialog::defaultClicked);
    connect(m_history->clearHistoryAction(), &QAction::triggered, this,
            &OptionsDialog::clearHistoryClicked);
    showPageTitle();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::applyColours()
{
    // The title of the general page and "Help" in the link accent, in the shade that reads on
    // the palette's backgrounds. From the application's palette, not the dialog's own, which
    // the style sheet sets.
    const QColor link =
        WindowColours::accent(WindowColours::Accent::Link, QApplication::palette(this));
    const QString sheet =
        QStringLiteral("QLabel#generalSettingTitle, LinkButton#helpLink { color: %1; }")
            .arg(link.name());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool OptionsDialog::event(QEvent* event)
{
    // The accents come with the polish before the dialog first shows: a style sheet makes
    // every control of the dialog take it in, which would hold up the start for a dialog
    // nobody may open. Once polished, they follow the desktop's colour scheme as it changes.
    const bool paletteChanged =
        event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange;
    if (event->type() == QEvent::Polish ||
        (paletteChanged && testAttribute(Qt::WA_WState_Polished)))
        applyColours();
    return QDialog::event(event);
}

QWidget* OptionsDialog::createHeader()
{
    auto* band = new QLabel(this);
    band->setPixmap(Artwork::picture(QStringLiteral("options-band"), QSize(433, 52)));
    auto* icon = new QLabel(band);
    icon->setPixmap(Artwork::picture(QStringLiteral("gear"), QSize(32, 32)));
    icon->setGeometry(12, 10, 32, 32);
    m_pageTitle = new QLabel(band);
    m_pageTitle->setStyleSheet(QStringLiteral("color: white;"));
    m_pageTitle->setFont(windowFont(15, true));
    m_pageTitle->setGeometry(54, 10, 360, 32);
    return band;
}

// The pages keep the indices the tree's nodes and the callers use; only 0, 2, 3 and 4 are
// ever shown, and page 8 holds the Quick Clean roots.
void OptionsDialog::createPages()
{
    m_general = new GeneralSettingsPage;
    m_scanTypes = new ScanTypesPage;
    m_history = new HistoryPage;
    m_keptFiles = new KeptFilesPage;
    const QList<QWidget*> pages{
        m_general,
        emptyPage(tr("Scan settings")),
        m_scanTypes,
        m_history,
        m_keptFiles,
        emptyPage(tr("Ignore list")),
        emptyPage(tr("Updates")),
        emptyPage(tr("Backup")),
        createScanRootsPage(),
    };
    m_general->setWindowTitle(tr("General settings"));
    m_scanTypes->setWindowTitle(tr("Junk file types"));
    m_history->setWindowTitle(tr("History"));
    for (QWidget* page : pages)
        m_pages->addWidget(page);
}

// Four rows whose second column names the environment variable of a Quick Clean root;
// the creation-time load puts each folder into the caption and checks the row.
QWidget* OptionsDialog::createScanRootsPage()
{
    m_scanRoots = new CheckableListModel(
        {tr("Folder"), tr("What is removed"), tr("Safety"), tr("Scan type")}, this);
    for (const QString& variable : QuickCleanVariables())
        m_scanRoots->appendRow({false, QString(), {variable}});
    auto* page = emptyPage(tr("Quick Clean folders"));
    auto* view = new CheckListView(page);
    view->setList(m_scanRoots, {80, 80, 80, 80});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view);
    return page;
}

void OptionsDialog::showPageTitle()
{
    const QTreeWidgetItem* node = nodeAt(m_tree, m_pages->currentIndex());
    m_pageTitle->setText(node ? node->text(0) : QString());
}

void OptionsDialog::initialise()
{
    m_skippedRoots = resolveScanRoots(*m_scanRoots);
    if (const std::optional<QList<ScanType>> types = LoadScanTypes(DataFiles::ScanTypesFile))
        m_scanTypes->setScanTypes(*types);
    const ConfigFile settingsFile;
    ConfigFile::GeneralSettings settings = m_general->settings();
    settingsFile.LoadGeneralSettings(DataFiles::SettingsFile, settings);
    m_general->setSettings(settings);
    m_history->load();
    m_pages->setCurrentIndex(GeneralSettingsNode);
    // The load lists a filter that matches every name unticked; the scan worker reads
    // scandisk itself, so the file is made to say the same at once. Last, so a refused
    // write leaves the rest of the load done.
    if (EnablesMatchAllType(DataFiles::ScanTypesFile))
        SaveScanTypes(m_scanTypes->scanTypes(), DataFiles::ScanTypesFile);
}

void OptionsDialog::setAddDialog(AddScanTypeDialog* dialog)
{
    m_addDialog = dialog;
}

CheckableListModel* OptionsDialog::scanRoots() const
{
    return m_scanRoots;
}

CheckableListModel* OptionsDialog::scanTypes() const
{
    return m_scanTypes->list();
}

CheckableListModel* OptionsDialog::historyList() const
{
    return m_history->list();
}

QComboBox* OptionsDialog::historyLengthBox() const
{
    return m_general->historyLengthBox();
}

void OptionsDialog::selectNode(int absoluteIndex)
{
    m_tree->setCurrentItem(nodeAt(m_tree, absoluteIndex));
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    // A window system's show (after a minimise) is no new opening.
    if (!event->spontaneous()) {
        m_opening = std::make_unique<Opening>(Opening{m_general->settings(), {}});
        for (int row = 0; row < scanTypes()->rowCount(); ++row)
            m_opening->scanTypes += scanTypes()->row(row);
        runGuarded(this, [this] { m_keptFiles->load(); });
        // The command line changes the schedule while the window runs.
        m_general->scheduleBox()->load();
    }
    m_tree->expandAll();
    QDialog::showEvent(event);
}

void OptionsDialog::reject()
{
    if (m_opening) {
        m_general->setSettings(m_opening->general);
        scanTypes()->clear();
        scanTypes()->appendRows(m_opening->scanTypes);
    }
    m_keptFiles->revert();
    QDialog::reject();
}

void OptionsDialog::treeNodeClicked()
{
    const QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    const int index = absoluteIndexOf(m_tree, node);
    if (index != ScanSettingsNode)
        m_pages->setCurrentIndex(index);
}

// Each step runs only when the one before it succeeded; on an error the dialog stays open.
void OptionsDialog::okClicked()
{
    runGuarded(this, [this] {
        m_general->checkHistoryLength();
        DesktopLinks().SetAutostart(Product::title(), QCoreApplication::applicationFilePath(),
                                    m_general->startupBox()->isChecked());
        ConfigFile().SaveGeneralSettings(DataFiles::SettingsFile, m_general->settings());
        SaveScanTypes(m_scanTypes->scanTypes(), DataFiles::ScanTypesFile);
        m_keptFiles->save();
        // Last: a schedule systemd did not take keeps the dialog open with the rest saved.
        m_general->scheduleBox()->apply();
        accept();
    });
}

void OptionsDialog::cancelClicked()
{
    reject();
}

void OptionsDialog::helpClicked()
{
    DesktopLinks().ShellOpen(Product::homePage());
}

void OptionsDialog::addClicked()
{
    if (m_addDialog)
        m_addDialog->exec();
}

void OptionsDialog::removeClicked()
{
    m_scanTypes->removeSelected();
}

void OptionsDialog::defaultClicked()
{
    m_scanTypes->checkDefaults();
}

void OptionsDialog::clearHistoryClicked()
{
    historyList()->clear();
}
