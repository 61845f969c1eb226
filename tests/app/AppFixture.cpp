/*
 * Prepares the files the windows read, then leaves it to each test to call start(), so a test can
 * change them first.
 */
#include "tests/app/AppFixture.h"

#include "app/OverviewPage.h"
#include "platform/desktop/AutostartEntry.h"

#include <QFile>
#include <QLabel>

void AppTest::SetUp()
{
    DataFolderTest::SetUp();
    // An entry left from before would show up in autostartEntry().
    QFile::remove(AutostartEntry::path(QStringLiteral("Vantrel Brushwinder")));
    QFile::copy(QStringLiteral(BRUSHWINDER_SCAN_CLIP), dataFile(QStringLiteral("scan.avi")));
    writeDataFile(QStringLiteral("scandisk"), "1&*.tmp&Temporary files&1\r\n");
}

void AppTest::TearDown()
{
    // The windows go before the data folder they work on.
    m_windows.reset();
    DataFolderTest::TearDown();
}

void AppTest::start()
{
    // The tray flag is read at each call, but the bus name is passed here, so set it before
    // start().
    m_windows = std::make_unique<AppWindows>(MainWindow::Hooks{
        [this] { ++m_terminations; }, [this] { return m_trayAvailable; }, m_notificationBus});
}

QString AppTest::statusText(QLabel* StatusLabels::*label) const
{
    return (mainWindow().overviewPage()->statusLabels().*label)->text();
}

QString AppTest::autostartEntry() const
{
    QFile entry(AutostartEntry::path(QStringLiteral("Vantrel Brushwinder")));
    return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
}
