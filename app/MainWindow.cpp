#include "app/MainWindow.h"

#include "app/Banner.h"
#include "app/CleanEndNotifier.h"
#include "app/OverviewPage.h"
#include "app/StartButton.h"
#include "app/StatusLabels.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/models/CheckableListModel.h"
#include "Product.h"
#include "settings/ConfigFile.h"
#include "settings/HistoryLength.h"
#include "settings/ScanHistory.h"
#include "settings/ui/DesktopLinks.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/HistoryRows.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/WindowPlacement.h"
#include "widgets/Artwork.h"
#include "widgets/BarChartView.h"
#include "widgets/CheckTableView.h"
#include "widgets/CheckTreeView.h"
#include "widgets/ErrorBox.h"
#include "widgets/LinkButton.h"
#include "widgets/WindowColours.h"
#include "widgets/WindowFont.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int OverviewPageIndex = 0;
constexpr int RunPagesIndex = 1;
// How long the completion balloon stays up: the shortest time a tray balloon is shown.
constexpr int BalloonMs = 10000;
// How often the window, hidden in the tray, checks that the tray is still there.
constexpr int TrayWatchMs = 2000;
// How long the first hiding's balloon waits for the icon's place in the tray, at most.
constexpr int TrayPlaceWaitMs = 100;
constexpr int TrayPlaceWaits = 30;
// The size of a first start, room for the result list's path column; a smaller screen gets
// a smaller window.
constexpr QSize DefaultSize(1100, 680);
// Below this the window would show too little to work in, scroll as it may.
constexpr QSize MinimumSize(480, 320);
constexpr int NavigationWidth = 169;
// Where a navigation button's caption starts, right of its picture (the style sheet's padding).
constexpr int NavigationCaptionLeft = 64;

QPushButton* navigationButton(const QString& name, const QString& text, const QString& picture,
                              QSize size, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // A caption longer than the room beside the picture (in some languages) takes a smaller
    // font rather than being cut.
    QFont font = windowFont(19);
    while (font.pixelSize() > 12 &&
           QFontMetrics(font).horizontalAdvance(text) > size.width() - NavigationCaptionLeft - 6)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
    button->setFixedSize(size);
    // Drawn over the left end of the button, which the style sheet's padding keeps free.
    auto* icon = new QLabel(button);
    icon->setPixmap(Artwork::picture(picture, QSize(48, 48)));
    icon->setGeometry(7, (size.height() - 48) / 2, 48, 48);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

QList<int> columnWidths(const QTreeView* view)
{
    QList<int> widths;
    for (int column = 0; column < view->header()->count(); ++column)
        widths += view->columnWidth(column);
    return widths;
}

void setColumnWidths(QTreeView* view, const QList<int>& widths)
{
    const int columns = std::min(int(widths.size()), view->header()->count());
    for (int column = 0; column < columns; ++column)
        view->setColumnWidth(column, widths[column]);
}

} // namespace

MainWindow::Hooks MainWindow::defaultHooks()
{
    return {[] { QCoreApplication::exit(0); }, &QSystemTrayIcon::isSystemTrayAvailable, {}};
}

MainWindow::MainWindow(OptionsDialog& options, Hooks hooks)
    : m_options(options)
    , m_hooks(std::move(hooks))
    , m_banner(new Banner(this))
    , m_pages(new QStackedWidget(this))
    , m_overview(new OverviewPage)
    , m_tray(new QSystemTrayIcon(this))
    , m_trayMenu(new QMenu(this))
    , m_cleanEndNotifier(new CleanEndNotifier(
          {[this] { trayOpenClicked(); },
           [this] { runGuarded(this, [this] { m_options.historyPage()->restoreLastClean(); }); }},
          m_hooks.notificationBus, this))
{
    setFont(windowFont());
    setWindowIcon(Artwork::applicationIcon());

    // The banner across the top; below it the navigation column and the pages, which take
    // whatever room the window gives.
    QWidget* navigation = createNavigation();
    navigation->setFixedWidth(NavigationWidth);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(navigation);
    body->addWidget(m_pages, 1);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_banner);
    layout->addLayout(body, 1);
    // On a screen smaller than the window's least size (1280 x 800 at scale 2) every control
    // stays in reach by scrolling; elsewhere the content fills the window and no bar shows.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("windowScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroll);
    setMinimumSize(MinimumSize);

    m_runs = new CleanRuns(*m_pages, *m_options.scanRoots(), *m_options.historyList(), this);
    m_pages->addWidget(m_overview);
    m_pages->addWidget(m_runs->pages());
    connectRuns();

    m_tray->setToolTip(Product::title());
    createTrayMenu();
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    trayOpenClicked();
            });
    m_trayWatch.setInterval(TrayWatchMs);
    connect(&m_trayWatch, &QTimer::timeout, this, &MainWindow::checkTray);

    connect(m_banner->aboutLink(), &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(m_banner->helpLink(), &QPushButton::clicked, this, &MainWindow::helpClicked);
    connect(m_overviewButton, &QPushButton::clicked, this, &MainWindow::overviewClicked);
    connect(m_settingsButton, &QPushButton::clicked, this, &MainWindow::settingsClicked);
    connect(m_recommend, &QPushButton::clicked, this, &MainWindow::tellAFriendClicked);
    connect(m_exitButton, &QPushButton::clicked, this, &MainWindow::exitClicked);
    connect(m_overview->generalSettingsLink(), &QPushButton::clicked, this,
            &MainWindow::generalSettingsClicked);
    connect(m_overview->scanTypesLink(), &QPushButton::clicked, this,
            &MainWindow::scanTypeSettingsClicked);
    connect(m_overview->historyLink(), &QPushButton::clicked, this,
            &MainWindow::historyReportClicked);
    connect(m_overview->freedSpaceChart(), &BarChartView::barActivated, this,
            &MainWindow::historyReportClicked);
    followHistory();
    connect(m_overview->quickStartButton(), &QPushButton::clicked, m_runs,
            &CleanRuns::quickCleanClicked);
    connect(m_overview->deepStartButton(), &QPushButton::clicked, m_runs,
            &CleanRuns::deepCleanClicked);
    // Last: the style sheet picks controls by their names, which must all be given by now.
    applyColours();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::createNavigation()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("GroupBox5"));
    column->setAttribute(Qt::WA_StyledBackground);
    m_overviewButton = navigationButton(QStringLiteral("overviewButton"), tr("Overview"),
                                        QStringLiteral("nav-overview"), QSize(160, 62), column);
    m_settingsButton = navigationButton(QStringLiteral("settingsButton"), tr("Settings"),
                                        QStringLiteral("gear"), QSize(160, 68), column);
    m_recommend = new LinkButton(tr("Tell a friend"), QColor(), column);
    m_recommend->setObjectName(QStringLiteral("recommend"));
    m_recommend->setFont(windowFont(15, true));
    m_recommend->adjustSize();
    // Ends the application, as the tray menu's Exit does: the way out where there is no tray.
    m_exitButton = new QPushButton(tr("Exit"), column);
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    m_exitButton->setAutoDefault(false);
    m_exitButton->setFont(windowFont(15));
    m_exitButton->setFixedSize(160, 34);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(3, 6, 6, 8);
    layout->setSpacing(1);
    layout->addWidget(m_overviewButton);
    layout->addWidget(m_settingsButton);
    layout->addStretch(1);
    layout->addWidget(m_recommend, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(m_exitButton);
    return column;
}

// Direct connections: the window's answer runs at the step of the run that tells it.
void MainWindow::connectRuns()
{
    connect(
        m_runs, &CleanRuns::runPagesOpened, this,
        [this] { m_pages->setCurrentIndex(RunPagesIndex); }, Qt::DirectConnection);
    connect(
        m_runs, &CleanRuns::runStarted, this, [this] { setNavigationEnabled(false); },
        Qt::DirectConnection);
    connect(
        m_runs, &CleanRuns::scanCompleted, this,
        [this](bool found) {
            if (found)
                ShowScanBalloon();
        },
        Qt::DirectConnection);
    connect(
        m_runs, &CleanRuns::runEnded, this,
        [this] {
            m_pages->setCurrentIndex(OverviewPageIndex);
            setNavigationEnabled(true);
        },
        Qt::DirectConnection);
    connect(m_runs, &CleanRuns::cleanRecorded, this, &MainWindow::showRecordedStatus,
            Qt::DirectConnection);
    // Hidden in the tray, the window cannot show the end of a clean: the desktop tells it.
    connect(
        m_runs, &CleanRuns::cleanRecorded, this,
        [this](const CleanTally& tally) {
            if (!isVisible() && m_tray->isVisible())
                m_cleanEndNotifier->cleanEnded(tally);
        },
        Qt::DirectConnection);
}

void MainWindow::setNavigationEnabled(bool enabled)
{
    m_overviewButton->setEnabled(enabled);
    m_settingsButton->setEnabled(enabled);
}

void MainWindow::ShowScanBalloon()
{
    // A balloon needs the tray icon, which shows only after the window's first close.
    if (!m_tray->isVisible())
        return;
    showBalloon(tr("Scan completed"),
                tr("The scan has finished; the junk it found is ready to clean."),
                QSystemTrayIcon::Warning);
}

void MainWindow::showBalloon(const QString& title, const QString& text,
                             QSystemTrayIcon::MessageIcon icon)
{
    m_tray->showMessage(title, text, icon, BalloonMs);
    emit balloonShown(title, text);
}

// The last step of a completed delete, which shows no error of its own: a stored status
// that cannot be read back (a malformed time, say) stops the labels where it fails, and
// the remaining labels keep their texts.
void MainWindow::showRecordedStatus()
{
    try {
        ShowStoredStatus(m_overview->statusLabels());
    } catch (const PlatformError&) {
        // Silent by design: nothing follows this step, and the completion tells nothing.
    }
}

// The overview's chart follows the history list, whichever way its rows change: a clean,
// the rows another process added, a cleared history.
void MainWindow::followHistory()
{
    CheckableListModel* history = m_options.historyList();
    const auto show = [this, history] { m_overview->showFreedSpace(HistoryRows::of(*history)); };
    connect(history, &QAbstractItemModel::rowsInserted, this, show);
    connect(history, &QAbstractItemModel::rowsRemoved, this, show);
    connect(history, &QAbstractItemModel::modelReset, this, show);
    show();
}

void MainWindow::createTrayMenu()
{
    const auto item = [this](QMenu* menu, const QString& caption, void (MainWindow::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
    };
    item(m_trayMenu, tr("&Open"), &MainWindow::trayOpenClicked);
    m_trayMenu->addSeparator();
    QMenu* start = m_trayMenu->addMenu(tr("Start"));
    item(start, tr("Quick Clean"), &MainWindow::trayQuickCleanClicked);
    item(start, tr("Deep Clean"), &MainWindow::trayDeepCleanClicked);
    item(m_trayMenu, tr("Options"), &MainWindow::settingsClicked);
    m_trayMenu->addSeparator();
    item(m_trayMenu, tr("About"), &MainWindow::aboutClicked);
    item(m_trayMenu, tr("Tell a friend"), &MainWindow::tellAFriendClicked);
    m_trayMenu->addSeparator();
    item(m_trayMenu, tr("Exit"), &MainWindow::exitClicked);
    m_tray->setContextMenu(m_trayMenu);
}

void MainWindow::initialise()
{
    m_tray->setIcon(Artwork::applicationIcon());
    m_pages->setCurrentIndex(OverviewPageIndex);
    m_runs->pages()->setCurrentIndex(0);
    m_banner->versionLabel()->setText(tr("Version %1").arg(Product::version()));
    m_banner->versionLabel()->adjustSize();
    setWindowTitle(Product::title());
    m_banner->LabelProducts()->setText(Product::title());
    m_runs->OpenClips(DataFolder::file(DataFiles::ScanClipFile));
    ShowStoredStatus(m_overview->statusLabels());
    DesktopLinks().StartupAutostart(Product::title(), QCoreApplication::applicationFilePath());
}

void MainWindow::showAtStart()
{
    WindowPlacement placement;
    try {
        placement = WindowPlacement::read(DataFiles::SettingsFile);
    } catch (const PlatformError&) {
        // Silent by design: without a readable data folder the window takes its defaults,
        // and the step that needs the folder reports it.
    }
    setColumnWidths(m_runs->quickPage()->listView(), placement.quickColumns);
    setColumnWidths(m_runs->deepPage()->listView(), placement.deepColumns);

    // Within the screen's free area, a first start within nine tenths of it; a window manager
    // may still place it as its user prefers.
    const QRect desktop = screen()->availableGeometry();
    resize(placement.size.isValid() ? placement.size.boundedTo(desktop.size())
                                    : DefaultSize.boundedTo(desktop.size() * 0.9));
    move(desktop.center() - rect().center());
    if (placement.maximised)
        showMaximized();
    else
        show();
}

void MainWindow::savePlacement() const
{
    WindowPlacement placement;
    placement.maximised = isMaximized();
    placement.size = placement.maximised ? normalGeometry().size() : size();
    placement.quickColumns = columnWidths(m_runs->quickPage()->listView());
    placement.deepColumns = columnWidths(m_runs->deepPage()->listView());
    try {
        placement.write(DataFiles::SettingsFile);
    } catch (const PlatformError&) {
        // Silent by design: a size not remembered must never keep the window from closing
        // or the application from ending; the history's own save reports an unwritable
        // data folder.
    }
}

void MainWindow::applyColours()
{
    // From the application's palette, not the window's own, which the style sheet sets.
    const QString sheet = WindowColours::styleSheet(QApplication::palette(this));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool MainWindow::event(QEvent* event)
{
    // The desktop's colour scheme changed: the window's own colours follow it.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        applyColours();
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window is never closed as such: it goes to the tray, or the application ends.
    event->ignore();
    runGuarded(this, [this] { closeRequested(); });
}

void MainWindow::closeRequested()
{
    // Without a tray, hidden, the window could not be brought back: end as Exit does.
    if (!m_hooks.trayAvailable()) {
        exitClicked();
        return;
    }
    savePlacement();
    m_tray->show();
    hide();
    m_trayWatch.start();
    if (!m_toldAboutTray) {
        m_toldAboutTray = true;
        tellAboutTray(TrayPlaceWaits);
    }
}

void MainWindow::tellAboutTray(int waitsLeft)
{
    // The tray takes the icon in a moment after it is shown; until then (seen with Qt 6.4 on
    // X11) the icon's place is the screen's origin, where the balloon would point.
    const QRect icon = m_tray->geometry();
    if (icon.isValid() && icon.topLeft().isNull() && waitsLeft > 0) {
        QTimer::singleShot(TrayPlaceWaitMs, this,
                           [this, waitsLeft] { tellAboutTray(waitsLeft - 1); });
        return;
    }
    // Brought back meanwhile: the user has found it.
    if (isVisible())
        return;
    showBalloon(Product::title(),
                tr("%1 keeps running in the tray. Choose Exit in its menu to end it.")
                    .arg(Product::title()),
                QSystemTrayIcon::Information);
}

void MainWindow::checkTray()
{
    if (isVisible())
        m_trayWatch.stop();
    else if (!m_hooks.trayAvailable())
        trayOpenClicked();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // A button in a dialog takes Enter by itself; one in a plain window passes it on to here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled() && button->isVisible() && !event->isAutoRepeat()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::overviewClicked()
{
    m_pages->setCurrentIndex(OverviewPageIndex);
}

void MainWindow::settingsClicked()
{
    m_options.exec();
}

void MainWindow::openOptionsAt(int node)
{
    m_options.selectNode(node);
    m_options.pages()->setCurrentIndex(node);
    m_options.exec();
}

void MainWindow::generalSettingsClicked()
{
    openOptionsAt(OptionsDialog::GeneralSettingsNode);
}

void MainWindow::scanTypeSettingsClicked()
{
    openOptionsAt(OptionsDialog::ScanTypesNode);
}

void MainWindow::historyReportClicked()
{
    openOptionsAt(OptionsDialog::HistoryNode);
}

void MainWindow::aboutClicked()
{
    DesktopLinks().ShellOpen(Product::homePage());
}

void MainWindow::helpClicked()
{
    DesktopLinks().ShellOpen(Product::homePage() + u'/');
}

QString MainWindow::recommendationMail()
{
    const QString title = Product::title();
    return QStringLiteral("mailto:?Subject=Freeware Recommended:") + title +
           QStringLiteral("&body=HI, I found this great free tool -- ") + title +
           QStringLiteral(" --at ") + Product::homePage() +
           QStringLiteral("  It heals and clean my PC in just 1 click, I really like it and best "
                          "of all, it is completely free.") +
           title +
           QStringLiteral(
               " has received very positive reviews from publications such as Forbes, CNET and "
               "PC Magazine.It will keep your PC cleanly and running smoother than ever.You can "
               "download it for free at  ") +
           Product::downloadPage();
}

void MainWindow::tellAFriendClicked()
{
    DesktopLinks().ShellOpen(recommendationMail());
}

void MainWindow::trayOpenClicked()
{
    m_trayWatch.stop();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::trayQuickCleanClicked()
{
    trayOpenClicked();
    m_runs->quickCleanClicked();
}

void MainWindow::trayDeepCleanClicked()
{
    trayOpenClicked();
    m_runs->deepCleanClicked();
}

void MainWindow::exitClicked()
{
    runGuarded(this, [this] {
        if (isVisible())
            savePlacement();
        const int rowLimit = HistoryLength::rowLimit(m_options.historyLengthBox()->currentText());
        m_options.historyPage()->save(rowLimit);
        m_hooks.terminate();
    });
}

void MainWindow::endSession()
{
    m_hooks.terminate();
}
