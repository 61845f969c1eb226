#pragma once

#include "app/AppWindows.h"
#include "app/StatusLabels.h"
#include "tests/support/TestEnvironment.h"

#include <memory>

class QLabel;

// The application's windows over a fresh data folder holding the built animation clip and
// a junk-file type list, with a tray that the test says is there or not, an end of the
// event loop that is only counted and no session bus.
class AppTest : public DataFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows as the application's start does.
    void start();

    MainWindow& mainWindow() const { return m_windows->mainWindow(); }
    OptionsDialog& options() const { return m_windows->options(); }
    QString statusText(QLabel* StatusLabels::*label) const;
    QString autostartEntry() const;

    bool m_trayAvailable = true;
    // The D-Bus connection the window's notifications go to: by default one of a name no
    // connection has, so that no test reaches the session bus of whoever runs it.
    QString m_notificationBus = QStringLiteral("no bus");
    int m_terminations = 0;
    std::unique_ptr<AppWindows> m_windows;
};
