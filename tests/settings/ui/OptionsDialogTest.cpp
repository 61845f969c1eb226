#include "settings/ui/TForm2option.h"

#include "platform/AutostartEntry.h"
#include "platform/CheckableListModel.h"
#include "settings/ui/GeneralSettingsPage.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/ScanTypesPage.h"
#include "settings/ui/TADDScanTypeFiles.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/PaintedContrast.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UrlRecorder.h"
#include "widgets/CheckListView.h"
#include "widgets/CheckTableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

const QString Name = QStringLiteral("Vantrel Brushwinder");

} // namespace

class OptionsDialogTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        QFile::remove(AutostartEntry::path(Name));
        writeDataFile(QStringLiteral("scandisk"), "1&*.tmp&Temporary files&1\r\n"
                                                  "0&*.chk&Recovered fragments&1\r\n"
                                                  "1&*.log&Log files&0\r\n"
                                                  "0&*.old&Old copies&0\r\n");
    }

    // A dialog as the application creates it: its controls, its creation-time load, and
    // the add-type dialog.
    void createDialog()
    {
        m_dialog = std::make_unique<TForm2option>();
        m_dialog->FormCreate();
        m_addType = std::make_unique<TADDScanTypeFiles>(*m_dialog->ListViewScanType());
        m_dialog->setAddDialog(m_addType.get());
    }

    CheckableListModel& types() const { return *m_dialog->ListViewScanType(); }
    GeneralSettingsPage& general() const { return *m_dialog->generalSettingsPage(); }
    int page() const { return m_dialog->PageControl1()->currentIndex(); }

    void clickNode(int absoluteIndex)
    {
        QTreeWidget* tree = m_dialog->TreeView1();
        QTreeWidgetItemIterator it(tree);
        for (int i = 0; i < absoluteIndex; ++i)
            ++it;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
    }

    std::unique_ptr<TForm2option> m_dialog;
    std::unique_ptr<TADDScanTypeFiles> m_addType;
};

TEST_F(OptionsDialogTest, ControlsBeforeTheLoad)
{
    TForm2option dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog.size(), QSize(656, 493));
    EXPECT_EQ(dialog.PageControl1()->count(), 9);

    const CheckableListModel& roots = *dialog.ListViewScanpath();
    EXPECT_EQ(roots.columnCaption(0), QStringLiteral("文件路径"));
    EXPECT_EQ(roots.columnCaption(3), QStringLiteral("扫描类型"));
    ASSERT_EQ(roots.rowCount(), 4);
    const QStringList variables{QStringLiteral("userprofile"), QStringLiteral("SystemRoot"),
                                QStringLiteral("ProgramFiles"), QStringLiteral("temp")};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(roots.caption(row), QString());
        EXPECT_EQ(roots.subItem(row, 0), variables[row]);
    }
    EXPECT_TRUE(dialog.PageControl1()->widget(8)->isAncestorOf(
        dialog.PageControl1()->widget(8)->findChild<CheckListView*>()));

    EXPECT_EQ(dialog.ComboBox1()->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(dialog.generalSettingsPage()->CheckBoxStartup()->isChecked());
    EXPECT_TRUE(dialog.generalSettingsPage()->RadioButtonDeleteT()->isChecked());
    EXPECT_EQ(dialog.ListViewScanType()->columnCaption(0), QStringLiteral("File type"));
    EXPECT_EQ(dialog.ListViewScanType()->columnCaption(1), QStringLiteral("remark"));
    EXPECT_EQ(dialog.ListViewHistory()->columnCaption(0), QStringLiteral("Scanned Time"));
    EXPECT_EQ(dialog.ListViewHistory()->columnCaption(1), QStringLiteral("Scanned Report"));
}

TEST_F(OptionsDialogTest, CreationLoadsRootsTypesSettingsAndHistory)
{
    writeDataFile(QStringLiteral("config.ini"),
                  "[General]\r\nsaveN=15\r\nstartup=0\r\ndelete=0\r\n");
    writeDataFile(
        QStringLiteral("scanhistoryfile"),
        "2024-01-02 10:00:00|[Quick Clean]1.5 MB\r\n2024-01-03 11:00:00|[Deep Clean]3 KB\r\n");
    createDialog();

    const CheckableListModel& roots = *m_dialog->ListViewScanpath();
    EXPECT_EQ(roots.checkedCount(), 4);
    EXPECT_EQ(roots.caption(0), QDir::homePath() + u'/');

    ASSERT_EQ(types().rowCount(), 4);
    EXPECT_EQ(types().caption(1), QStringLiteral("*.chk"));
    EXPECT_FALSE(types().isChecked(1));
    EXPECT_EQ(types().subItem(2, 0), QStringLiteral("Log files"));

    EXPECT_EQ(general().ComboBox1()->currentText(), QStringLiteral("15"));
    EXPECT_FALSE(general().CheckBoxStartup()->isChecked());
    EXPECT_TRUE(general().RadioButtonDeleteOK()->isChecked());
    EXPECT_FALSE(general().RadioButtonDeleteT()->isChecked());

    ASSERT_EQ(m_dialog->ListViewHistory()->rowCount(), 2);
    EXPECT_EQ(m_dialog->ListViewHistory()->subItem(1, 0), QStringLiteral("[Deep Clean]3 KB"));
    EXPECT_EQ(page(), 0);
}

TEST_F(OptionsDialogTest, TreeNavigationSkipsTheScanSettingsNode)
{
    createDialog();
    m_dialog->show();
    EXPECT_TRUE(m_dialog->TreeView1()->topLevelItem(1)->isExpanded());

    clickNode(3);
    EXPECT_EQ(page(), 3);
    clickNode(1);
    EXPECT_EQ(page(), 3);
    clickNode(2);
    EXPECT_EQ(page(), 2);
    clickNode(0);
    EXPECT_EQ(page(), 0);
    m_dialog->hide();
}

TEST_F(OptionsDialogTest, DefaultChecksTheDefaultSetOnlyAndRemoveNeedsASelection)
{
    createDialog();
    m_dialog->Button3Click();
    EXPECT_TRUE(types().isChecked(0));
    EXPECT_TRUE(types().isChecked(1));  // default, was unchecked
    EXPECT_TRUE(types().isChecked(2));  // not default, stays checked
    EXPECT_FALSE(types().isChecked(3)); // not default, stays unchecked

    m_dialog->Button2Click();
    EXPECT_EQ(types().rowCount(), 4);
    CheckTableView* view = m_dialog->scanTypesPage()->view();
    view->selectionModel()->select(types().index(2, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_dialog->Button2Click();
    ASSERT_EQ(types().rowCount(), 3);
    EXPECT_EQ(types().caption(2), QStringLiteral("*.old"));
}

TEST_F(OptionsDialogTest, AddShowsTheAddDialogWhichAppendsTheType)
{
    createDialog();
    ModalWindows modal([this](QWidget* window) {
        ASSERT_EQ(window, m_addType.get());
        m_addType->Edit1()->setText(QStringLiteral("*.bck"));
        m_addType->Button1Click();
    });
    m_dialog->Button1Click();
    ASSERT_EQ(types().rowCount(), 5);
    EXPECT_EQ(types().caption(4), QStringLiteral("*.bck"));
}

TEST_F(OptionsDialogTest, OkAppliesAutostartSettingsAndTypesThenCloses)
{
    createDialog();
    m_dialog->show();
    general().ComboBox1()->setEditText(QStringLiteral(" 12 "));
    general().RadioButtonDeleteOK()->setChecked(true);
    types().setChecked(3, true);

    m_dialog->SpeedButton2Click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(QFile::exists(AutostartEntry::path(Name)));
    const QByteArray settings = readDataFile(QStringLiteral("config.ini"));
    EXPECT_TRUE(settings.contains("saveN=12")) << settings.constData();
    EXPECT_TRUE(settings.contains("startup=1"));
    EXPECT_TRUE(settings.contains("delete=0"));
    EXPECT_TRUE(readDataFile(QStringLiteral("scandisk")).contains("1&*.old&Old copies&0"));

    // Unchecking the startup box removes the entry.
    m_dialog->show();
    general().CheckBoxStartup()->setChecked(false);
    m_dialog->SpeedButton2Click();
    EXPECT_FALSE(QFile::exists(AutostartEntry::path(Name)));
    EXPECT_TRUE(readDataFile(QStringLiteral("config.ini")).contains("startup=0"));
}

// Ok takes a history length only as a whole number from 0 to 9999; any other text is
// refused before anything is written, naming the field, and the dialog stays open.
TEST_F(OptionsDialogTest, OkChecksTheHistoryLength)
{
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"abc", nullptr}, {"-1", nullptr},  {"10000", nullptr},     {"", nullptr},
        {"1.5", nullptr}, {"0", "saveN=0"}, {"9999", "saveN=9999"}, {" 7 ", "saveN=7"},
    };
    createDialog();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        QFile::remove(dataFile(QStringLiteral("config.ini")));
        QFile::remove(AutostartEntry::path(Name));
        m_dialog->show();
        general().ComboBox1()->setEditText(QString::fromLatin1(testCase.typed));

        ModalWindows modal;
        m_dialog->SpeedButton2Click();
        if (testCase.stored) {
            EXPECT_TRUE(modal.boxTexts().isEmpty());
            EXPECT_FALSE(m_dialog->isVisible());
            EXPECT_TRUE(readDataFile(QStringLiteral("config.ini")).contains(testCase.stored));
        } else {
            EXPECT_EQ(modal.boxTexts(),
                      QStringList{QStringLiteral(
                          "\"Save the last\" must be a whole number from 0 to 9999.")});
            EXPECT_TRUE(m_dialog->isVisible());
            EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
            EXPECT_FALSE(QFile::exists(AutostartEntry::path(Name)));
            EXPECT_EQ(general().ComboBox1()->currentText(), QString::fromLatin1(testCase.typed));
        }
    }
    m_dialog->hide();
}

TEST_F(OptionsDialogTest, OkWithAnEmptyTypeListLeavesTheTypeFileAsItWas)
{
    createDialog();
    const QByteArray before = readDataFile(QStringLiteral("scandisk"));
    types().clear();
    m_dialog->SpeedButton2Click();
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), before);
}

TEST_F(OptionsDialogTest, AnErrorStopsOkAtItsStepAndKeepsTheDialogOpen)
{
    createDialog();
    QDir().mkpath(dataFile(QStringLiteral("config.ini"))); // a folder: the file cannot be written
    const QByteArray typesBefore = readDataFile(QStringLiteral("scandisk"));
    types().setChecked(3, true);
    m_dialog->show();

    ModalWindows modal;
    m_dialog->SpeedButton2Click();
    ASSERT_EQ(modal.boxTexts().size(), 1);
    EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("config.ini")))
        << modal.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(QFile::exists(AutostartEntry::path(Name))); // the step before ran
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), typesBefore);
    m_dialog->hide();
}

TEST_F(OptionsDialogTest, CancelHidesAndUndoesNothing)
{
    createDialog();
    m_dialog->ListViewHistory()->appendRow({false, QStringLiteral("t"), {QStringLiteral("r")}});
    m_dialog->show();
    general().ComboBox1()->setEditText(QStringLiteral("5"));
    general().CheckBoxStartup()->setChecked(false);
    m_dialog->historyPage()->Clean1()->trigger();
    m_dialog->SpeedButton3Click();

    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->ComboBox1()->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(general().CheckBoxStartup()->isChecked());
    EXPECT_EQ(m_dialog->ListViewHistory()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
    EXPECT_FALSE(QFile::exists(AutostartEntry::path(Name)));
}

TEST_F(OptionsDialogTest, InPlaceEditOfAFilterRefusesTheFieldSeparator)
{
    createDialog();
    m_dialog->show();
    m_dialog->PageControl1()->setCurrentIndex(2);
    CheckTableView* view = m_dialog->scanTypesPage()->view();

    const auto editCaption = [&](const QString& text) {
        view->setCurrentIndex(types().index(0, 0));
        view->edit(types().index(0, 0));
        QLineEdit* editor = nullptr; // closed editors linger until deleted
        for (QLineEdit* open : view->viewport()->findChildren<QLineEdit*>())
            editor = open->isVisible() ? open : editor;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    };

    ModalWindows modal;
    editCaption(QStringLiteral("*.tmp&x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 1; }));
    EXPECT_TRUE(modal.boxTexts()[0].contains(u'&'));
    EXPECT_EQ(types().caption(0), QStringLiteral("*.tmp"));

    // A filter that matches every name is refused the same way.
    editCaption(QStringLiteral("*.*"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.boxTexts().size() == 2; }));
    EXPECT_TRUE(modal.boxTexts()[1].contains(QStringLiteral("matches every file name")));
    EXPECT_EQ(types().caption(0), QStringLiteral("*.tmp"));

    // The editor hands its text over once the key press has been handled.
    editCaption(QStringLiteral("*.temporary"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return types().caption(0) == QStringLiteral("*.temporary"); }));
    EXPECT_EQ(modal.boxTexts().size(), 2);
    m_dialog->hide();
}

// A filter that matches every name, enabled in scandisk, is listed unticked, and scandisk
// is saved at once so the scan worker, which reads the file, does not use it either. Only a
// deliberate tick and Ok enable it again.
TEST_F(OptionsDialogTest, AnEnabledMatchAllFilterLoadsUntickedAndTheFileSaysSo)
{
    writeDataFile(QStringLiteral("scandisk"), "1&*.tmp&Temporary files&1\r\n"
                                              "1&*&Everything&0\r\n"
                                              "1&?*.*&Everything too&0\r\n");
    createDialog();
    ASSERT_EQ(types().rowCount(), 3);
    EXPECT_TRUE(types().isChecked(0));
    EXPECT_FALSE(types().isChecked(1));
    EXPECT_FALSE(types().isChecked(2));
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), QByteArray("1&*.tmp&Temporary files&1\r\n"
                                                                   "0&*&Everything&0\r\n"
                                                                   "0&?*.*&Everything too&0\r\n"));

    m_dialog->show();
    types().setChecked(1, true);
    m_dialog->SpeedButton2Click();
    EXPECT_TRUE(readDataFile(QStringLiteral("scandisk")).contains("\r\n1&*&Everything&0\r\n"));
}

TEST_F(OptionsDialogTest, AnUntickedMatchAllFilterLeavesTheFileAlone)
{
    // Line ends a save would change: the file is not written when nothing needs it.
    const QByteArray file("1&*.tmp&Temporary files&1\n0&*.*&Everything&0\n");
    writeDataFile(QStringLiteral("scandisk"), file);
    createDialog();
    ASSERT_EQ(types().rowCount(), 2);
    EXPECT_FALSE(types().isChecked(1));
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), file);
}

TEST_F(OptionsDialogTest, HelpOpensTheHomePage)
{
    createDialog();
    UrlRecorder recorder;
    m_dialog->Label1Click();
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://vantrel.example")));
}

// Every text of every page reads against what lies under it, with a light and with a dark
// colour scheme, and after the scheme changes while the dialog is open.
TEST_F(OptionsDialogTest, EveryTextReadsWithALightAndADarkPalette)
{
    const QPalette original = QApplication::palette();
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette dark = PaintedContrast::darkPalette();
    const struct {
        const QPalette* atCreation;
        const QPalette* shown;
        const char* name;
    } schemes[] = {
        {&light, &light, "light"}, {&dark, &dark, "dark"}, {&light, &dark, "dark after light"}};
    for (const auto& scheme : schemes) {
        QApplication::setPalette(*scheme.atCreation);
        createDialog();
        m_dialog->show();
        QApplication::setPalette(*scheme.shown);
        for (const int node : {TForm2option::GeneralSettingsNode, TForm2option::ScanSettingsNode,
                               TForm2option::ScanTypesNode, TForm2option::HistoryNode}) {
            m_dialog->selectNode(node);
            QCoreApplication::processEvents();
            const QList<PaintedContrast::ShownText> texts =
                PaintedContrast::shownTexts(m_dialog.get());
            EXPECT_GE(texts.size(), 3) << scheme.name << ", node " << node;
            for (const PaintedContrast::ShownText& shown : texts) {
                EXPECT_GE(PaintedContrast::of(m_dialog.get(), shown), 4.5)
                    << scheme.name << ", node " << node << ": \"" << shown.text.toStdString()
                    << '"';
            }
        }
        m_dialog.reset();
    }
    QApplication::setPalette(original);
}
