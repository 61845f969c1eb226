#pragma once

#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <functional>

class Banner;
class CleanEndNotifier;
class CleanRuns;
class LinkButton;
class OverviewPage;
class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class OptionsDialog;

// The main window: banner, navigation, the overview and results pages, and the tray icon
// with its menu. With a tray, closing it hides it there; Exit (on the window's side bar or
// in the tray menu) or the end of the session ends the application. Without a tray, closing
// it ends the application as Exit does. Its size, whether it is maximised and the result
// lists' column widths are remembered in config.ini.
class MainWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // What the window asks of the process around it; tests put their own in.
    struct Hooks {
        // Ends the event loop; the process then ends with exit code 0.
        std::function<void()> terminate;
        // Whether the desktop has a notification area for the tray icon.
        std::function<bool()> trayAvailable;
        // The process's D-Bus connection that desktop notifications go to, by name; the
        // session bus when empty.
        QString notificationBus;
    };
    static Hooks defaultHooks();

    // The options dialog's controls must exist: the clean runs hold its lists.
    explicit MainWindow(OptionsDialog& options, Hooks hooks = defaultHooks());
    ~MainWindow() override;

    // Creation step: tray icon image, first pages, version and captions, the animation
    // clip, the stored status and the autostart entry. An error skips the remaining steps.
    void initialise();
    // Shows the window at the start: at its remembered size (or the default), within the
    // screen, centred, maximised when it was left so, with the remembered column widths.
    void showAtStart();

    QStackedWidget* pages() const { return m_pages; }
    OverviewPage* overviewPage() const { return m_overview; }
    CleanRuns* cleanRuns() const { return m_runs; }
    Banner* banner() const { return m_banner; }
    QPushButton* overviewButton() const { return m_overviewButton; }
    QPushButton* settingsButton() const { return m_settingsButton; }
    QPushButton* exitButton() const { return m_exitButton; }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* trayMenu() const { return m_trayMenu; }

    // Handlers
    void closeRequested();
    void overviewClicked();         // "Overview"
    void settingsClicked();         // "Settings", tray "Options"
    void generalSettingsClicked();  // "General Settings"
    void scanTypeSettingsClicked(); // "Scan Type Settings"
    void historyReportClicked();    // "View History Report"
    void aboutClicked();            // "About", tray "About us"
    void helpClicked();             // "Help"
    void tellAFriendClicked();      // "Tell a Friend", tray "Tell a friend"
    void trayOpenClicked();         // tray "&Open", left click on the tray icon, a second start
    void trayQuickCleanClicked();   // tray "Quick Clean"
    void trayDeepCleanClicked();    // tray "Deep Clean"
    void exitClicked();             // "Exit", tray "Exit"
    // While the window is hidden in the tray: when the tray has gone away (its host ended),
    // the window comes back, as nothing else could bring it back.
    void checkTray();
    // The desktop session ends: agree, and end without saving anything.
    void endSession();

    // The text of the recommendation mail, a "mailto:" address.
    static QString recommendationMail();

    // The balloon of a scan that found something, on the tray icon while it shows.
    void ShowScanBalloon();

signals:
    // A balloon (a scan's completion, the first hiding to the tray) was handed to the tray
    // icon.
    void balloonShown(const QString& title, const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter and Return press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Backgrounds, texts and accents from the application's palette (WindowColours).
    void applyColours();
    QWidget* createNavigation();
    void createTrayMenu();
    // The window's answers to what the clean runs tell.
    void connectRuns();
    void followHistory();
    void setNavigationEnabled(bool enabled);
    void showRecordedStatus();
    void openOptionsAt(int node);
    void showBalloon(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon);
    // The balloon of the first hiding: the application keeps running in the tray.
    void tellAboutTray(int waitsLeft);
    // Writes the window's size and the result lists' column widths to config.ini.
    void savePlacement() const;

    OptionsDialog& m_options;
    Hooks m_hooks;
    Banner* m_banner;
    QStackedWidget* m_pages;
    OverviewPage* m_overview;
    QPushButton* m_overviewButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    LinkButton* m_recommend = nullptr;
    QSystemTrayIcon* m_tray;
    QMenu* m_trayMenu;
    CleanRuns* m_runs = nullptr;
    CleanEndNotifier* m_cleanEndNotifier;
    QTimer m_trayWatch;           // runs while the window is hidden in the tray
    bool m_toldAboutTray = false; // the balloon of the first hiding was shown
};
