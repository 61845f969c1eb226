#pragma once

#include "app/TForm1.h"

#include <memory>

class TADDScanTypeFiles;
class TAboutForm;
class TForm2option;

// Every window of the application, created once in a fixed order and kept until the
// process ends: the main window, the options dialog, the about window and the add-type
// dialog. Each window's creation step runs completely before the next window's.
class AppWindows final {
public:
    explicit AppWindows(TForm1::Hooks hooks = TForm1::defaultHooks());
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    TForm1& mainWindow() const { return *m_main; }
    TForm2option& options() const { return *m_options; }
    TAboutForm& about() const { return *m_about; }
    TADDScanTypeFiles& addType() const { return *m_addType; }

private:
    std::unique_ptr<TForm2option> m_options;
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<TADDScanTypeFiles> m_addType;
};
