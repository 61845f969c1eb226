#pragma once

#include "app/MainWindow.h"

#include <memory>

class AddScanTypeDialog;
class AboutWindow;
class DataFolderWatch;
class OptionsDialog;

// Every window of the application, created once in a fixed order and kept until the
// process ends: the main window, the options dialog, the about window and the add-type
// dialog. Each window's creation step runs completely before the next window's. The
// overview and the history follow what other processes write to the data folder.
class AppWindows final {
public:
    explicit AppWindows(MainWindow::Hooks hooks = MainWindow::defaultHooks());
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    MainWindow& mainWindow() const { return *m_main; }
    OptionsDialog& options() const { return *m_options; }
    AboutWindow& about() const { return *m_about; }

private:
    // Shows the status and the history rows another process recorded.
    void showRecordsOfOthers();

    std::unique_ptr<OptionsDialog> m_options;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<AddScanTypeDialog> m_addType;
    std::unique_ptr<DataFolderWatch> m_dataWatch;
};
