#pragma once

#include <QWidget>

#include <functional>

class Banner;
class CleanRuns;
class LinkButton;
class OverviewPage;
class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QSystemTrayIcon;
class OptionsDialog;

// The main window: banner, navigation, the overview and results pages, and the tray icon
// with its menu. Closing it hides it to the tray; only the tray menu's Exit or the end of
// the session ends the application.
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
    };
    static Hooks defaultHooks();

    // The options dialog's controls must exist: the clean runs hold its lists.
    explicit MainWindow(OptionsDialog& options, Hooks hooks = defaultHooks());
    ~MainWindow() override;

    // Creation step: tray icon image, first pages, version and captions, the animation
    // clip, the stored status and the autostart entry. An error skips the remaining steps.
    void initialise();

    QStackedWidget* pages() const { return m_pages; }
    OverviewPage* overviewPage() const { return m_overview; }
    CleanRuns* cleanRuns() const { return m_runs; }
    Banner* banner() const { return m_banner; }
    QPushButton* overviewButton() const { return m_overviewButton; }
    QPushButton* settingsButton() const { return m_settingsButton; }
    LinkButton* recommendButton() const { return m_recommend; }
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
    void tellAFriendClicked();      // "Tell a Friend", tray "Tell a firend"
    void trayOpenClicked();         // tray "&Open", left click on the tray icon
    void trayQuickCleanClicked();   // tray "Quick Clean"
    void trayDeepCleanClicked();    // tray "Deep Clean"
    void exitClicked();             // tray "Exit"
    // The desktop session ends: agree, and end without saving anything.
    void endSession();

    // The text of the recommendation mail, a "mailto:" address.
    static QString recommendationMail();

    // The balloon of a scan that found something, on the tray icon while it shows.
    void ShowScanBalloon();

signals:
    // The completion balloon was handed to the tray icon.
    void scanBalloonShown(const QString& title, const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Backgrounds, texts and accents from the application's palette (WindowColours).
    void applyColours();
    QWidget* createNavigation();
    void createTrayMenu();
    // The window's answers to what the clean runs tell.
    void connectRuns();
    void setNavigationEnabled(bool enabled);
    void showRecordedStatus();
    void openOptionsAt(int node);

    OptionsDialog& m_options;
    Hooks m_hooks;
    Banner* m_banner;
    QStackedWidget* m_pages;
    OverviewPage* m_overview;
    QPushButton* m_overviewButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    LinkButton* m_recommend = nullptr;
    QSystemTrayIcon* m_tray;
    QMenu* m_trayMenu;
    CleanRuns* m_runs = nullptr;
};
