#include "tests/app/AppFixture.h"

#include "app/AboutWindow.h"
#include "app/Banner.h"
#include "app/OverviewPage.h"
#include "platform/desktop/AutostartEntry.h"
#include "platform/models/CheckableListModel.h"
#include "Product.h"
#include "settings/ui/GeneralSettingsPage.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/ModalWindows.h"
#include "widgets/AnimateControl.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>

#include <sys/stat.h>

namespace {

// The four status labels and the texts they show before anything fills them.
const struct {
    QLabel* StatusLabels::*label;
    const char* initialText;
} StatusRows[] = {
    {&StatusLabels::healthWord, "Well "},
    {&StatusLabels::LabelLatetime, "2009-05-02 12:00"},
    {&StatusLabels::LabelPPn, "LabelPPn  problems "},
    {&StatusLabels::LabelJfcM, "LabelJfcM Junk files"},
};

} // namespace

TEST_F(AppTest, StartWithoutSettingsFile)
{
    ModalWindows modal;
    start();
    EXPECT_TRUE(modal.boxTexts().isEmpty());

    MainWindow& window = mainWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantrel Brushwinder"));
    EXPECT_EQ(window.banner()->versionLabel()->text(),
              QStringLiteral("Version ") + Product::version());
    EXPECT_EQ(window.banner()->LabelProducts()->text(), QStringLiteral("Vantrel Brushwinder"));
    EXPECT_EQ(window.pages()->currentIndex(), 0);
    EXPECT_EQ(window.cleanRuns()->pages()->currentIndex(), 0);
    EXPECT_TRUE(window.cleanRuns()->quickPage()->animation()->hasClip());
    EXPECT_TRUE(window.cleanRuns()->deepPage()->animation()->hasClip());

    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QString());
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QString());
    EXPECT_EQ(statusText(&StatusLabels::LabelLatetime), QString());
    // No verdict before the first clean: a plain word and a greyed picture.
    EXPECT_EQ(statusText(&StatusLabels::healthWord), QStringLiteral("Not cleaned yet"));
    EXPECT_FALSE(window.overviewPage()->statusLabels().healthIcon->isEnabled());

    EXPECT_FALSE(window.trayIcon()->isVisible());
    EXPECT_FALSE(window.trayIcon()->icon().isNull());
    EXPECT_EQ(window.trayIcon()->toolTip(), QStringLiteral("Vantrel Brushwinder"));
    EXPECT_EQ(autostartEntry(), QString()) << "nothing starts at login until the user says so";

    // The options dialog was created after the main window and has loaded its lists.
    EXPECT_EQ(options().historyLengthBox()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(options().scanTypes()->rowCount(), 1);
    EXPECT_EQ(options().scanRoots()->checkedCount(), 4);

    EXPECT_EQ(m_windows->about().windowTitle(), QStringLiteral("About Vantrel Brushwinder"));
    EXPECT_EQ(m_windows->about().size(), QSize(422, 232));
    window.showAtStart();
    // The first-start size within nine tenths of the screen (the offscreen platform's is
    // narrower than that size).
    EXPECT_EQ(window.size(),
              QSize(1100, 680).boundedTo(window.screen()->availableGeometry().size() * 0.9));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(m_windows->about().isVisible());
    window.hide();
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
}

// Without a home folder the Quick Clean once walked "/": the start says once that the home
// folder is skipped, and the Quick Clean's roots leave it out.
TEST_F(AppTest, AStartWithoutHomeSaysSoOnceAndLeavesTheHomeFolderOut)
{
    const QByteArray home = qgetenv("HOME");
    for (const char* value : {"", "relative"}) {
        SCOPED_TRACE(value);
        qputenv("HOME", value);
        ModalWindows modal;
        start();
        const QString why = *value ? QStringLiteral("\"relative\" is not an absolute path")
                                   : QStringLiteral("HOME is not set");
        EXPECT_EQ(
            modal.boxTexts(),
            QStringList{QStringLiteral("The Quick Clean skips the home folder: ") + why + u'.'});
        const CheckableListModel& roots = *options().scanRoots();
        EXPECT_FALSE(roots.isChecked(0));
        EXPECT_EQ(roots.caption(0), QString());
        EXPECT_EQ(roots.checkedCount(), 3);
        m_windows.reset();
    }
    qputenv("HOME", home);
}

TEST_F(AppTest, StartShowsTheStoredStatus)
{
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-2 * 3600);
    const QByteArray lastClean =
        twoHoursAgo.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toLatin1();
    writeDataFile(QStringLiteral("config.ini"),
                  "[General]\r\nsaveN=7\r\n[Overview]\r\nsize=1.50 MB\r\n"
                  "max=12\r\nfixLasttime=" +
                      lastClean + "\r\n");
    start();
    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QStringLiteral("12"));
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QStringLiteral("1.50 MB"));
    EXPECT_EQ(statusText(&StatusLabels::LabelLatetime), QString::fromLatin1(lastClean));
    EXPECT_EQ(statusText(&StatusLabels::healthWord), QStringLiteral("Best"));
    EXPECT_EQ(options().historyLengthBox()->currentText(), QStringLiteral("7"));
}

TEST_F(AppTest, WithoutTheClipOneErrorAndTheRestOfTheStartIsSkipped)
{
    QFile::remove(dataFile(QStringLiteral("scan.avi")));
    writeDataFile(QStringLiteral("config.ini"),
                  "[General]\r\nsaveN=7\r\nstartup=1\r\n[Overview]\r\nmax=12\r\n");
    ModalWindows modal;
    start();

    EXPECT_EQ(modal.boxTexts(), QStringList{QStringLiteral("Cannot open AVI.")});
    MainWindow& window = mainWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantrel Brushwinder"));
    EXPECT_EQ(window.banner()->versionLabel()->text(),
              QStringLiteral("Version ") + Product::version());
    EXPECT_EQ(window.pages()->currentIndex(), 0);
    for (const auto& row : StatusRows)
        EXPECT_EQ(statusText(row.label), QString::fromLatin1(row.initialText));
    EXPECT_EQ(autostartEntry(), QString());
    EXPECT_FALSE(window.cleanRuns()->quickPage()->animation()->hasClip());
    EXPECT_FALSE(window.cleanRuns()->deepPage()->animation()->hasClip());
    // The windows after the main one are created and loaded as usual.
    EXPECT_EQ(options().historyLengthBox()->currentText(), QStringLiteral("7"));
    EXPECT_EQ(m_windows->about().windowTitle(), QStringLiteral("About Vantrel Brushwinder"));
}

TEST_F(AppTest, AMalformedLastCleanTimeStopsTheStatusWhereItFails)
{
    writeDataFile(QStringLiteral("config.ini"),
                  "[General]\r\nstartup=1\r\n[Overview]\r\nsize=1 KB\r\nmax=5\r\n"
                  "fixLasttime=2024-01-02\r\n");
    ModalWindows modal;
    start();

    ASSERT_EQ(modal.boxTexts().size(), 1);
    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QStringLiteral("5"));
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QStringLiteral("1 KB"));
    EXPECT_EQ(statusText(&StatusLabels::healthWord), QStringLiteral("Well "));
    EXPECT_EQ(statusText(&StatusLabels::LabelLatetime), QStringLiteral("2009-05-02 12:00"));
    EXPECT_EQ(autostartEntry(), QString());
}

// A scandisk that is a FIFO neither holds the start waiting for a writer nor passes for an
// empty list: the error box names it.
TEST_F(AppTest, AScanTypeListThatIsAFifoIsRefusedInTheErrorBox)
{
    const QString scanTypes = dataFile(QStringLiteral("scandisk"));
    QFile::remove(scanTypes);
    ASSERT_EQ(::mkfifo(QFile::encodeName(scanTypes).constData(), 0600), 0);
    ModalWindows modal;
    start();

    EXPECT_EQ(
        modal.boxTexts(),
        QStringList{QStringLiteral("Cannot read file \"%1\". It is a named pipe (FIFO), not a "
                                   "regular file.")
                        .arg(scanTypes)});
    EXPECT_EQ(options().scanTypes()->rowCount(), 0);
}

// Without HOME there is no configuration folder for the autostart entry the user asked for:
// the error box says why, and the data folder of a portable copy still serves the rest of the
// start, whose Quick Clean leaves the home folder out.
TEST_F(AppTest, WithoutHomeTheStartSaysWhyInTheErrorBox)
{
    writeDataFile(QStringLiteral("config.ini"), "[General]\r\nstartup=1\r\n");
    const QByteArray home = qgetenv("HOME"), configHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    ModalWindows modal;
    start();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", configHome);

    EXPECT_EQ(
        modal.boxTexts(),
        (QStringList{QStringLiteral("HOME is not set: cannot find the configuration folder "
                                    "(set XDG_CONFIG_HOME or HOME)."),
                     QStringLiteral("The Quick Clean skips the home folder: HOME is not set.")}));
    EXPECT_EQ(options().scanTypes()->rowCount(), 1);
}

// The autostart entry follows [General] startup: none until the user ticks the box and
// confirms; ticked, each start writes it again; unticked and confirmed, it stays away through
// a restart, and the box shows what was stored.
TEST_F(AppTest, AStartWritesTheAutostartEntryOnlyWhenTheSettingWantsIt)
{
    start();
    ASSERT_EQ(autostartEntry(), QString()) << "the first start, no settings yet";
    EXPECT_FALSE(options().generalSettingsPage()->startupBox()->isChecked());
    options().okClicked();
    ASSERT_EQ(autostartEntry(), QString()) << "Ok without the box ticked";

    options().generalSettingsPage()->startupBox()->setChecked(true);
    options().okClicked();
    ASSERT_TRUE(autostartEntry().contains(QStringLiteral("\nExec=\"") +
                                          QCoreApplication::applicationFilePath() + u'"'));
    m_windows.reset();
    QFile::remove(AutostartEntry::path(QStringLiteral("Vantrel Brushwinder")));
    start();
    EXPECT_NE(autostartEntry(), QString());
    EXPECT_TRUE(options().generalSettingsPage()->startupBox()->isChecked());

    options().generalSettingsPage()->startupBox()->setChecked(false);
    options().okClicked();
    ASSERT_EQ(autostartEntry(), QString());
    m_windows.reset();
    start();
    EXPECT_EQ(autostartEntry(), QString());
    EXPECT_FALSE(options().generalSettingsPage()->startupBox()->isChecked());
}
