/*
 * Puts the main window together and joins its parts by signals: banner, side column, stacked
 * pages, tray icon and the clean runs. The constructor builds and connects everything; FormCreate
 * is a separate later step that sets the icon, captions and stored status and may throw. During a
 * run, the signals of m_runs switch the pages and lock the side buttons until it ends. Closing
 * hides the window in the tray, while N5Click and QueryEndSession end the application through the
 * terminate hook. The options dialog is held by reference, also for its lists, so it must outlive
 * the window.
 */
#include "app/TForm1.h"

#include "app/Banner.h"
#include "app/OverviewPage.h"
#include "app/StartButton.h"
#include "app/StatusLabels.h"
#include "widgets/WindowColours.h"
#include "platform/DataFiles.h"
#include "platform/DataFolder.h"
#include "platform/PlatformError.h"
#include "Product.h"
#include "settings/HistoryLength.h"
#include "settings/TwriteH.h"
#include "settings/ui/TForm2option.h"
#include "settings/ui/TusullayUer.h"
#include "widgets/Artwork.h"
#include "widgets/ErrorBox.h"
#include "widgets/LinkButton.h"
#include "widgets/WindowFont.h"
#include "workflows/CleanRuns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>

namespace {

// These indexes follow the order of the addWidget calls in the constructor; changing one means
// changing the other.
constexpr int OverviewPageIndex = 0;
constexpr int RunPagesIndex = 1;
// How long the completion balloon stays up: the shortest time a tray balloon is shown.
constexpr int BalloonMs = 10000;

QPushButton* navigationButton(const QString& name, const QString& text, const QString& picture,
                              const QRect& place, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFont(windowFont(19));
    button->setGeometry(place);
    // Drawn over the left end of the button, which the caption's leading blanks keep free.
    auto* icon = new QLabel(button);
    icon->setPixmap(Artwork::picture(picture, QSize(48, 48)));
    icon->setGeometry(7, 9, 48, 48);
    // The mouse passes through the picture, so a press on it lands on the button.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

} // namespace

TForm1::Hooks TForm1::defaultHooks()
{
    // QCoreApplication::exit acts on a running event loop; called before exec() it has no effect.
    return {[] { QCoreApplication::exit(0); }, &QSystemTrayIcon::isSystemTrayAvailable};
}

TForm1::TForm1(TForm2option& options, Hooks hooks)
    : m_options(options)
    , m_hooks(std::move(hooks))
    , m_banner(new Banner(this))
    , m_pages(new QStackedWidget(this))
    , m_overview(new OverviewPage)
    , m_tray(new QSystemTrayIcon(this))
    , m_trayMenu(new QMenu(this))
{
    setFont(windowFont());
    setWindowIcon(Artwork::applicationIcon());
    // The client area of the classic fixed frame; no maximise button.
    setFixedSize(744, 568);
    // Changing the flags hides a window that is already visible, so this belongs here, before the
    // first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_banner->move(0, 0);
    QWidget* navigation = createNavigation();
    // The column and the pages fill the area below the banner exactly: 169 + 575 = 744 wide and
    // 114 + 454 = 568 high, the fixed size set above.
    navigation->setGeometry(0, 114, 169, 454);
    m_pages->setGeometry(169, 114, 575, 454);

    // Needs m_pages and the dialog's two lists to exist. It must come before connectRuns and the
    // start buttons' connections, which use m_runs as sender or receiver.
    m_runs =
        new CleanRuns(*m_pages, *m_options.ListViewScanpath(), *m_options.ListViewHistory(), this);
    // The overview page was created without a parent; the stack takes ownership of it here.
    m_pages->addWidget(m_overview);
    m_pages->addWidget(m_runs->PageControl1());
    connectRuns();

    m_tray->setToolTip(Product::title() + u' ');
    createTrayMenu();
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A plain click opens the window. Other reasons are ignored here; the context menu
                // needs no handler, as setContextMenu makes the icon show it.
                if (reason == QSystemTrayIcon::Trigger)
                    N6Click();
            });

    connect(m_banner->Label12(), &QPushButton::clicked, this, &TForm1::Label12Click);
    connect(m_banner->Label16(), &QPushButton::clicked, this, &TForm1::Label16Click);
    connect(m_overviewButton, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(m_settingsButton, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(m_recommend, &QPushButton::clicked, this, &TForm1::recommendClick);
    connect(m_overview->Label2(), &QPushButton::clicked, this, &TForm1::Label2Click);
    connect(m_overview->Label15(), &QPushButton::clicked, this, &TForm1::Label15Click);
    connect(m_overview->Label4(), &QPushButton::clicked, this, &TForm1::Label4Click);
    // The start buttons go straight to the runs, past the window, which learns of a run's progress
    // from the signals joined in connectRuns.
    connect(m_overview->fastSpeedButton(), &QPushButton::clicked, m_runs,
            &CleanRuns::fastSpeedButtonClick);
    connect(m_overview->DepthSpeedButton(), &QPushButton::clicked, m_runs,
            &CleanRuns::DepthSpeedButtonClick);
    // Last: the style sheet picks controls by their names, which must all be given by now.
    applyColours();
}

TForm1::~TForm1() = default;

QWidget* TForm1::createNavigation()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("GroupBox5"));
    // Lets a plain QWidget paint the background that the style sheet gives it.
    column->setAttribute(Qt::WA_StyledBackground);
    m_overviewButton =
        navigationButton(QStringLiteral("SpeedButton1"), QStringLiteral("       Overview"),
                         QStringLiteral("nav-overview"), QRect(3, 6, 160, 62), column);
    m_settingsButton =
        navigationButton(QStringLiteral("SpeedButton2"), QStringLiteral("     Settings"),
                         QStringLiteral("gear"), QRect(3, 69, 160, 68), column);
    m_recommend = new LinkButton(QStringLiteral("Tell a Friend"), QColor(), column);
    m_recommend->setObjectName(QStringLiteral("recommend"));
    m_recommend->setFont(windowFont(15, true));
    m_recommend->adjustSize();
    m_recommend->move(33, 340);
    return column;
}

// Direct connections: the window's answer runs at the step of the run that tells it.
void TForm1::connectRuns()
{
    connect(
        m_runs, &CleanRuns::runPagesOpened, this,
        [this] { m_pages->setCurrentIndex(RunPagesIndex); }, Qt::DirectConnection);
    // Pairs with runEnded below, which enables the buttons again; a run that started must
    // therefore end with that signal.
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
            // Back to the overview first, then the side buttons come alive, so they return with
            // the page they belong to.
            m_pages->setCurrentIndex(OverviewPageIndex);
            setNavigationEnabled(true);
        },
        Qt::DirectConnection);
    connect(m_runs, &CleanRuns::cleanRecorded, this, &TForm1::showRecordedStatus,
            Qt::DirectConnection);
}

// Covers the two side buttons alone; the banner, the recommendation link and the tray menu are not
// touched.
void TForm1::setNavigationEnabled(bool enabled)
{
    m_overviewButton->setEnabled(enabled);
    m_settingsButton->setEnabled(enabled);
}

void TForm1::ShowScanBalloon()
{
    // A balloon needs the tray icon, which shows only after the window's first close.
    if (!m_tray->isVisible())
        return;
    const QString title = QStringLiteral("Tips");
    const QString text = QStringLiteral("Scanning has been completed, please clean up!");
    m_tray->showMessage(title, text, QSystemTrayIcon::Warning, BalloonMs);
    // Reached just when a balloon was handed to the icon; the early return above sends no signal.
    emit scanBalloonShown(title, text);
}

// The last step of a completed delete, which shows no error of its own: a stored status
// that cannot be read back (a malformed time, say) stops the labels where it fails, and
// the remaining labels keep their texts.
void TForm1::showRecordedStatus()
{
    try {
        ShowStoredStatus(m_overview->statusLabels());
    } catch (const PlatformError&) {
        // Silent by design: nothing follows this step, and the completion tells nothing.
    }
}

void TForm1::createTrayMenu()
{
    // Ties a new menu entry to a handler of the window. The handlers take no arguments, so the
    // checked flag of triggered is dropped. Most entries share their handlers with buttons in the
    // window, so a change there shows in both places.
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
    };
    item(m_trayMenu, QStringLiteral("&Open"), &TForm1::N6Click);
    m_trayMenu->addSeparator();
    QMenu* start = m_trayMenu->addMenu(QStringLiteral("Start"));
    item(start, QStringLiteral("Quick Clean"), &TForm1::N9Click);
    item(start, QStringLiteral("Deep Clean"), &TForm1::N10Click);
    item(m_trayMenu, QStringLiteral("Options"), &TForm1::SpeedButton2Click);
    m_trayMenu->addSeparator();
    item(m_trayMenu, QStringLiteral("About us"), &TForm1::Label12Click);
    item(m_trayMenu, QStringLiteral("Tell a firend"), &TForm1::recommendClick);
    m_trayMenu->addSeparator();
    item(m_trayMenu, QStringLiteral("Exit"), &TForm1::N5Click);
    // The tray icon does not take ownership of the menu; the window does, as its parent.
    m_tray->setContextMenu(m_trayMenu);
}

// The order matters when something fails. ShowStoredStatus throws on a failing read; the captions
// set before it then stand, but the autostart step after it does not run.
void TForm1::FormCreate()
{
    // The icon needs its image before FormCloseQuery shows it.
    m_tray->setIcon(Artwork::applicationIcon());
    m_pages->setCurrentIndex(OverviewPageIndex);
    m_runs->PageControl1()->setCurrentIndex(0);
    m_banner->LabelVar()->setText(QStringLiteral("Ver ") + Product::version());
    // The label is placed freely, so it must be resized to its new text, or a longer one would be
    // cut off.
    m_banner->LabelVar()->adjustSize();
    setWindowTitle(Product::title());
    m_banner->LabelProducts()->setText(Product::title());
    m_runs->OpenClips(DataFolder::file(DataFiles::ScanClipFile));
    ShowStoredStatus(m_overview->statusLabels());
    TusullayUer().StartupAutostart(Product::title(), QCoreApplication::applicationFilePath());
}

void TForm1::applyColours()
{
    // From the application's palette, not the window's own, which the style sheet sets.
    const QString sheet = WindowColours::styleSheet(QApplication::palette(this));
    // Setting a style sheet can itself cause a palette change, which event() answers by calling
    // this again; the comparison ends that circle.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool TForm1::event(QEvent* event)
{
    // The desktop's colour scheme changed: the window's own colours follow it.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        applyColours();
    // The base class must still see the event, as it hands events on to handlers such as
    // closeEvent.
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing never ends the application: the window goes to the tray, or stays.
    event->ignore();
    // The event is already ignored at this point, so the window stays open when FormCloseQuery
    // throws.
    runGuarded(this, [this] { FormCloseQuery(); });
}

// Checks for a tray before it changes anything: without one, a hidden window would leave the user
// no icon to bring it back with.
void TForm1::FormCloseQuery()
{
    if (!m_hooks.trayAvailable())
        throw PlatformError(QStringLiteral("Cannot create shell notification icon"));
    // The icon comes before the hiding, since it and its menu are the way back. It stays when the
    // window returns, which is what lets ShowScanBalloon show later balloons.
    m_tray->show();
    hide();
}

void TForm1::SpeedButton1Click()
{
    m_pages->setCurrentIndex(OverviewPageIndex);
}

// Opens the dialog without choosing a page, unlike openOptionsAt. exec() returns when the dialog
// is closed.
void TForm1::SpeedButton2Click()
{
    m_options.exec();
}

// One number selects both the tree node and the page, so the node constants of TForm2option must
// equal the page indexes. Both are set before exec(), which blocks until the dialog closes.
void TForm1::openOptionsAt(int node)
{
    m_options.selectNode(node);
    m_options.PageControl1()->setCurrentIndex(node);
    m_options.exec();
}

void TForm1::Label2Click()
{
    openOptionsAt(TForm2option::GeneralSettingsNode);
}

void TForm1::Label15Click()
{
    openOptionsAt(TForm2option::ScanTypesNode);
}

void TForm1::Label4Click()
{
    openOptionsAt(TForm2option::HistoryNode);
}

void TForm1::Label12Click()
{
    TusullayUer().ShellOpen(Product::homePage());
}

void TForm1::Label16Click()
{
    TusullayUer().ShellOpen(Product::homePage() + u'/');
}

// The address names no recipient, so the user fills it in. The first "&" ends the subject and
// starts the body; the title stands once in the subject and twice in the body. It uses no window
// state, so it can be called without a window.
QString TForm1::recommendationMail()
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

void TForm1::recommendClick()
{
    TusullayUer().ShellOpen(recommendationMail());
}

// Brings the window back from the tray, from being minimised or from behind others. Tray clicks
// and the "Open" entry lead here, and N9Click and N10Click begin with it.
void TForm1::N6Click()
{
    // Clears just the minimised flag and keeps the other states; show() alone would leave a
    // minimised window minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::N9Click()
{
    // The window comes up first, so the run's pages are visible from the start.
    N6Click();
    m_runs->fastSpeedButtonClick();
}

void TForm1::N10Click()
{
    N6Click();
    m_runs->DepthSpeedButtonClick();
}

// Saves the history, then ends the application. When saving throws, terminate is not reached and
// the application keeps running.
void TForm1::N5Click()
{
    runGuarded(this, [this] {
        // The limit is read from the dialog's box at the moment of exit, so the current choice
        // counts.
        const int rowLimit = HistoryLength::rowLimit(m_options.ComboBox1()->currentText());
        TwriteH().SaveHistory(rowLimit, DataFiles::HistoryFile, *m_options.ListViewHistory());
        m_hooks.terminate();
    });
}

// Unlike N5Click, it writes no history before ending the event loop, so a failing save cannot hold
// up the end of the session.
void TForm1::QueryEndSession()
{
    m_hooks.terminate();
}
