/*
 * Runs the options dialog against real files in a test data folder: config.ini, scandisk,
 * scanhistoryfile and keeplist, plus the desktop's autostart entry. Files are written first, the
 * dialog loads them when it is created, and the tests then change controls and models and end with
 * Ok or Cancel. Ok checks the history length, then sets autostart, then saves the settings and
 * then the types, stopping at the first error. Cancel writes nothing and restores what the dialog
 * was opened with, so most tests compare both the controls and the files afterwards.
 */
#include "settings/ui/OptionsDialog.h"

#include "platform/desktop/AutostartEntry.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ui/AddScanTypeDialog.h"
#include "settings/ui/GeneralSettingsPage.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/KeptFilesPage.h"
#include "settings/ui/ScanTypesPage.h"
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
#include <QListWidget>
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
        // Tests below read the entry's presence as the result of an Ok, so one left by an earlier
        // test has to go first.
        QFile::remove(AutostartEntry::path(Name));
        // The fields of a line are ticked, filter, description and default. The four rows cover
        // the four combinations of ticked and default, and the tests refer to them by row number:
        // row 1 is default but unticked, row 2 ticked but not default.
        writeDataFile(QStringLiteral("scandisk"), "1&*.tmp&Temporary files&1\r\n"
                                                  "0&*.chk&Recovered fragments&1\r\n"
                                                  "1&*.log&Log files&0\r\n"
                                                  "0&*.old&Old copies&0\r\n");
    }

    // A dialog as the application creates it: its controls, its creation-time load, and
    // the add-type dialog.
    void createDialog()
    {
        // Any file that a test wants loaded has to be written before this runs, because initialise
        // reads the files. The add-type dialog works on the options dialog's own type model, so it
        // is made second and then handed over as a plain pointer; the fixture keeps ownership of
        // it.
        m_dialog = std::make_unique<OptionsDialog>();
        m_dialog->initialise();
        m_addType = std::make_unique<AddScanTypeDialog>(*m_dialog->scanTypes());
        m_dialog->setAddDialog(m_addType.get());
    }

    CheckableListModel& types() const { return *m_dialog->scanTypes(); }
    GeneralSettingsPage& general() const { return *m_dialog->generalSettingsPage(); }
    int page() const { return m_dialog->pages()->currentIndex(); }

    // Clicks a tree node by its position in depth-first order, parents before their children: 1 is
    // the second top-level node and 2 its first child. The dialog has to be shown and the parent
    // expanded, or the node has no rectangle to click in.
    void clickNode(int absoluteIndex)
    {
        QTreeWidget* tree = m_dialog->tree();
        QTreeWidgetItemIterator it(tree);
        for (int i = 0; i < absoluteIndex; ++i)
            ++it;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
    }

    std::unique_ptr<OptionsDialog> m_dialog;
    // Declared after m_dialog so that it is destroyed first, while the type model it refers to
    // still exists.
    std::unique_ptr<AddScanTypeDialog> m_addType;
};

TEST_F(OptionsDialogTest, ControlsBeforeTheLoad)
{
    // Built without initialise, so the files from SetUp have not been read and the controls show
    // their built-in state.
    OptionsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog.size(), QSize(656, 493));
    EXPECT_EQ(dialog.pages()->count(), 9);

    const CheckableListModel& roots = *dialog.scanRoots();
    ASSERT_EQ(roots.rowCount(), 4);
    const QStringList variables{QStringLiteral("userprofile"), QStringLiteral("SystemRoot"),
                                QStringLiteral("ProgramFiles"), QStringLiteral("temp")};
    // Before the load a root has the name of its variable but no path yet; the captions are filled
    // in by initialise.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(roots.caption(row), QString());
        EXPECT_EQ(roots.subItem(row, 0), variables[row]);
    }
    // If the page had no check list, findChild would give null and isAncestorOf would return
    // false.
    EXPECT_TRUE(dialog.pages()->widget(8)->isAncestorOf(
        dialog.pages()->widget(8)->findChild<CheckListView*>()));

    EXPECT_EQ(dialog.historyLengthBox()->currentText(), QStringLiteral("30"));
    EXPECT_FALSE(dialog.generalSettingsPage()->startupBox()->isChecked());
    EXPECT_TRUE(dialog.generalSettingsPage()->trashButton()->isChecked());
}

TEST_F(OptionsDialogTest, CreationLoadsRootsTypesSettingsAndHistory)
{
    // The length 15 and delete=0, which stands for permanent deletion, differ from the built-in 30
    // and trash, so the checks below can pass only if the file was read.
    writeDataFile(QStringLiteral("config.ini"),
                  "[General]\r\nsaveN=15\r\nstartup=0\r\ndelete=0\r\n");
    writeDataFile(
        QStringLiteral("scanhistoryfile"),
        "2024-01-02 10:00:00|[Quick Clean]1.5 MB\r\n2024-01-03 11:00:00|[Deep Clean]3 KB\r\n");
    createDialog();

    const CheckableListModel& roots = *m_dialog->scanRoots();
    EXPECT_EQ(roots.checkedCount(), 4);
    // The first root, userprofile, becomes the home folder with a "/" at its end.
    EXPECT_EQ(roots.caption(0), QDir::homePath() + u'/');

    ASSERT_EQ(types().rowCount(), 4);
    EXPECT_EQ(types().caption(1), QStringLiteral("*.chk"));
    EXPECT_FALSE(types().isChecked(1));
    EXPECT_EQ(types().subItem(2, 0), QStringLiteral("Log files"));

    EXPECT_EQ(general().historyLengthBox()->currentText(), QStringLiteral("15"));
    EXPECT_FALSE(general().startupBox()->isChecked());
    EXPECT_TRUE(general().permanentButton()->isChecked());
    EXPECT_FALSE(general().trashButton()->isChecked());

    ASSERT_EQ(m_dialog->historyList()->rowCount(), 2);
    EXPECT_EQ(m_dialog->historyList()->subItem(1, 0), QStringLiteral("[Deep Clean]3 KB"));
    EXPECT_EQ(page(), 0);
}

TEST_F(OptionsDialogTest, TreeNavigationSkipsTheScanSettingsNode)
{
    createDialog();
    m_dialog->show();
    EXPECT_TRUE(m_dialog->tree()->topLevelItem(1)->isExpanded());

    clickNode(3);
    EXPECT_EQ(page(), 3);
    // Node 1 is a heading without a page of its own, so the page of the node clicked before stays
    // in view.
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
    // Default only adds ticks: it ticks the types marked as default and leaves the others as the
    // user set them.
    m_dialog->defaultClicked();
    EXPECT_TRUE(types().isChecked(0));
    EXPECT_TRUE(types().isChecked(1));  // default, was unchecked
    EXPECT_TRUE(types().isChecked(2));  // not default, stays checked
    EXPECT_FALSE(types().isChecked(3)); // not default, stays unchecked

    // Nothing is selected yet, so Remove must leave the four rows alone rather than take the first
    // or the last one.
    m_dialog->removeClicked();
    EXPECT_EQ(types().rowCount(), 4);
    CheckTableView* view = m_dialog->scanTypesPage()->view();
    // Remove goes by the selected rows and not by the ticks. With row 2 gone, "*.old" moves up
    // from row 3, which the caption check below relies on.
    view->selectionModel()->select(types().index(2, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_dialog->removeClicked();
    ASSERT_EQ(types().rowCount(), 3);
    EXPECT_EQ(types().caption(2), QStringLiteral("*.old"));
}

TEST_F(OptionsDialogTest, AddShowsTheAddDialogWhichAppendsTheType)
{
    createDialog();
    // Runs while the modal add dialog is open inside addClicked. A successful Add closes that
    // dialog and so lets the outer call return; without this the test would wait there.
    ModalWindows modal([this](QWidget* window) {
        ASSERT_EQ(window, m_addType.get());
        m_addType->filterEdit()->setText(QStringLiteral("*.bck"));
        m_addType->addClicked();
    });
    m_dialog->addClicked();
    ASSERT_EQ(types().rowCount(), 5);
    EXPECT_EQ(types().caption(4), QStringLiteral("*.bck"));
}

TEST_F(OptionsDialogTest, OkAppliesAutostartSettingsAndTypesThenCloses)
{
    createDialog();
    m_dialog->show();
    // Blanks around the number are accepted and dropped, so the file gets saveN=12.
    general().historyLengthBox()->setEditText(QStringLiteral(" 12 "));
    general().permanentButton()->setChecked(true);
    general().startupBox()->setChecked(true);
    types().setChecked(3, true);

    m_dialog->okClicked();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(QFile::exists(AutostartEntry::path(Name)));
    const QByteArray settings = readDataFile(QStringLiteral("config.ini"));
    EXPECT_TRUE(settings.contains("saveN=12")) << settings.constData();
    EXPECT_TRUE(settings.contains("startup=1"));
    EXPECT_TRUE(settings.contains("delete=0"));
    // The first field of this line was 0 in SetUp and is 1 now, from the tick set on row 3.
    EXPECT_TRUE(readDataFile(QStringLiteral("scandisk")).contains("1&*.old&Old copies&0"));

    // Unchecking the startup box removes the entry.
    m_dialog->show();
    general().startupBox()->setChecked(false);
    m_dialog->okClicked();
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
    // Ticked so that a refused Ok would leave a visible trace if the length were checked after the
    // autostart step.
    general().startupBox()->setChecked(true); // a refused Ok writes no entry either
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        // An accepted case leaves both files behind and closes the dialog. Removing the files and
        // showing the dialog again gives the next case a clean start, so that a missing file
        // proves the refusal.
        QFile::remove(dataFile(QStringLiteral("config.ini")));
        QFile::remove(AutostartEntry::path(Name));
        m_dialog->show();
        general().historyLengthBox()->setEditText(QString::fromLatin1(testCase.typed));

        ModalWindows modal;
        m_dialog->okClicked();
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
            // The refused text stays in the field, so the user can correct it instead of typing it
            // again.
            EXPECT_EQ(general().historyLengthBox()->currentText(),
                      QString::fromLatin1(testCase.typed));
        }
    }
    m_dialog->hide();
}

TEST_F(OptionsDialogTest, OkWithAnEmptyTypeListLeavesTheTypeFileAsItWas)
{
    createDialog();
    const QByteArray before = readDataFile(QStringLiteral("scandisk"));
    // An empty list is not saved, so the four types from SetUp remain in the file after Ok.
    types().clear();
    m_dialog->okClicked();
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), before);
}

TEST_F(OptionsDialogTest, AnErrorStopsOkAtItsStepAndKeepsTheDialogOpen)
{
    createDialog();
    // Made after createDialog, so the load finds no config.ini and it is the save that meets the
    // folder.
    QDir().mkpath(dataFile(QStringLiteral("config.ini"))); // a folder: the file cannot be written
    const QByteArray typesBefore = readDataFile(QStringLiteral("scandisk"));
    // Gives the type step something to write: if Ok went on after the error, scandisk would differ
    // from typesBefore.
    types().setChecked(3, true);
    general().startupBox()->setChecked(true);
    m_dialog->show();

    ModalWindows modal;
    m_dialog->okClicked();
    ASSERT_EQ(modal.boxTexts().size(), 1);
    EXPECT_TRUE(modal.boxTexts()[0].contains(QStringLiteral("config.ini")))
        << modal.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(QFile::exists(AutostartEntry::path(Name))); // the step before ran
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), typesBefore);
    m_dialog->hide();
}

// Cancel puts back every setting and type of the opening, whatever was done meanwhile;
// "Clear the history" is a command and stays done.
TEST_F(OptionsDialogTest, CancelPutsBackWhatTheDialogWasOpenedWith)
{
    createDialog();
    // Cancel does not bring cleared history back, and without a row here an empty list at the end
    // would prove nothing.
    m_dialog->historyList()->appendRow({false, QStringLiteral("t"), {QStringLiteral("r")}});
    // Copies the rows before any edit, so the comparison after Cancel covers ticks, captions,
    // sub-items and order.
    QList<CheckableListModel::Row> opening;
    for (int row = 0; row < types().rowCount(); ++row)
        opening += types().row(row);
    m_dialog->show();

    general().historyLengthBox()->setEditText(QStringLiteral("5"));
    general().startupBox()->setChecked(true);
    general().permanentButton()->setChecked(true);
    {
        // The block ends this helper's life once the add dialog is done, before the remaining
        // edits and Cancel.
        ModalWindows modal([this](QWidget* window) {
            ASSERT_EQ(window, m_addType.get());
            m_addType->filterEdit()->setText(QStringLiteral("*.jpg"));
            m_addType->addClicked();
        });
        m_dialog->addClicked();
    }
    ASSERT_EQ(types().caption(4), QStringLiteral("*.jpg"));
    // One edit of each kind: untick, tick, rename and remove. The removal comes last because it
    // shifts the rows after it, and the numbers above count the rows as loaded.
    types().setChecked(0, false); // *.tmp unticked
    types().setChecked(3, true);  // *.old ticked
    types().setCaption(2, QStringLiteral("*.lg"));
    types().removeRowAt(1);
    m_dialog->historyPage()->clearHistoryAction()->trigger();
    m_dialog->cancelClicked();

    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->historyLengthBox()->currentText(), QStringLiteral("30"));
    EXPECT_FALSE(general().startupBox()->isChecked());
    EXPECT_TRUE(general().trashButton()->isChecked());
    ASSERT_EQ(types().rowCount(), opening.size());
    for (int row = 0; row < types().rowCount(); ++row) {
        EXPECT_EQ(types().isChecked(row), opening[row].checked) << row;
        EXPECT_EQ(types().caption(row), opening[row].caption) << row;
        EXPECT_EQ(types().subItems(row), opening[row].subItems) << row;
    }
    EXPECT_EQ(m_dialog->historyList()->rowCount(), 0);
    // The test began without a config.ini, so Cancel must not create one, not even with the
    // restored values.
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("config.ini"))));
    EXPECT_FALSE(QFile::exists(AutostartEntry::path(Name)));

    // The next Ok saves the types as they were, without the cancelled one.
    const QByteArray typesBefore = readDataFile(QStringLiteral("scandisk"));
    // Ok writes from the model, so this shows that Cancel restored the model's data and not just
    // what is on view.
    m_dialog->show();
    m_dialog->okClicked();
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), typesBefore);
}

TEST_F(OptionsDialogTest, InPlaceEditOfAFilterRefusesTheFieldSeparator)
{
    createDialog();
    m_dialog->show();
    // The types page has to be the current one, or the view and its editor would not be visible
    // and the search for an open editor would find none.
    m_dialog->pages()->setCurrentIndex(2);
    CheckTableView* view = m_dialog->scanTypesPage()->view();

    // Edits the filter of row 0 as a user does: opens the in-place editor, replaces its text and
    // presses Return. The outcome arrives after this returns, so callers that expect a change or a
    // box wait for it.
    const auto editCaption = [&](const QString& text) {
        view->setCurrentIndex(types().index(0, 0));
        view->edit(types().index(0, 0));
        QLineEdit* editor = nullptr; // closed editors linger until deleted
        // Keeps the visible editor among those found; earlier edits may have left hidden ones
        // under the same viewport.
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
    // The box texts add up over the whole test, so the second refusal makes two, and the count
    // still being two at the end shows that the third edit was accepted without a box.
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
    // Just the first field of the two match-all lines goes from 1 to 0. Their text and the other
    // type stay as they were, and no Ok has been pressed yet.
    EXPECT_EQ(readDataFile(QStringLiteral("scandisk")), QByteArray("1&*.tmp&Temporary files&1\r\n"
                                                                   "0&*&Everything&0\r\n"
                                                                   "0&?*.*&Everything too&0\r\n"));

    m_dialog->show();
    types().setChecked(1, true);
    m_dialog->okClicked();
    // The line ends on both sides make this match a whole line, so the tick must be the 1 at its
    // start.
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
    // Made before the click so that the address is recorded here instead of being opened in a
    // browser.
    UrlRecorder recorder;
    m_dialog->helpClicked();
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://vantrel.example")));
}

// Every text of every page reads against what lies under it, with a light and with a dark
// colour scheme, and after the scheme changes while the dialog is open.
TEST_F(OptionsDialogTest, EveryTextReadsWithALightAndADarkPalette)
{
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette original = QApplication::palette();
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette dark = PaintedContrast::darkPalette();
    // atCreation is in force while the dialog is built and shown is set once it is open. The third
    // pair differs, which catches colours worked out once at creation and not renewed.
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
        for (const int node : {OptionsDialog::GeneralSettingsNode, OptionsDialog::ScanSettingsNode,
                               OptionsDialog::ScanTypesNode, OptionsDialog::HistoryNode,
                               OptionsDialog::KeptFilesNode}) {
            m_dialog->selectNode(node);
            // Lets pending palette, layout and paint events run, so that the texts are read as
            // they look after the change.
            QCoreApplication::processEvents();
            const QList<PaintedContrast::ShownText> texts =
                PaintedContrast::shownTexts(m_dialog.get());
            // The loop below passes on an empty list, so a page that shows too few texts has to
            // fail here.
            EXPECT_GE(texts.size(), 3) << scheme.name << ", node " << node;
            for (const PaintedContrast::ShownText& shown : texts) {
                EXPECT_GE(PaintedContrast::of(m_dialog.get(), shown), 4.5)
                    << scheme.name << ", node " << node << ": \"" << shown.text.toStdString()
                    << '"';
            }
        }
        // The next scheme needs a dialog that was built under its own palette, so this one is
        // destroyed first.
        m_dialog.reset();
    }
    QApplication::setPalette(original);
}

// The kept files show as text, keep their bytes, and leave the keep-list only with "OK":
// "Cancel" forgets what was removed, and what another process kept meanwhile stays.
TEST_F(OptionsDialogTest, KeptFilesPageRemovesOnOkAndCancelPutsThemBack)
{
    // A lone 0xE9 is not valid UTF-8, so the path cannot be rebuilt from its shown text. Taking it
    // out of the file later works only if the row still knows the original bytes.
    const QByteArray notUtf8 = "/home/ann/caf\xe9.dmp";
    // Each path ends with a NUL, added as a char because a NUL inside a plain literal would cut
    // the text short.
    const QByteArray kept = notUtf8 + '\0' + "/home/ann/cache" + '\0' + "/srv/b.tmp" + '\0';
    writeDataFile(QStringLiteral("keeplist"), kept);
    createDialog();
    m_dialog->show();
    clickNode(OptionsDialog::KeptFilesNode);
    ASSERT_EQ(page(), OptionsDialog::KeptFilesNode);
    EXPECT_EQ(m_dialog->tree()->currentItem()->text(0), QStringLiteral("Kept files"));
    QListWidget* rows = m_dialog->keptFilesPage()->list();
    const auto shown = [rows] {
        QStringList texts;
        for (int row = 0; row < rows->count(); ++row)
            texts += rows->item(row)->text();
        return texts;
    };
    EXPECT_EQ(shown(), (QStringList{QFile::decodeName(notUtf8), QStringLiteral("/home/ann/cache"),
                                    QStringLiteral("/srv/b.tmp")}));

    // Rows 0 and 2 are not neighbours, so one press has to remove both although the first removal
    // shifts the second row.
    rows->item(0)->setSelected(true);
    rows->item(2)->setSelected(true);
    m_dialog->keptFilesPage()->removeButton()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("/home/ann/cache")});
    m_dialog->cancelClicked();
    EXPECT_EQ(readDataFile(QStringLiteral("keeplist")), kept);
    // The list is filled again by Cancel itself, before the dialog is next shown.
    EXPECT_EQ(rows->count(), 3);

    m_dialog->show();
    rows->item(0)->setSelected(true);
    m_dialog->keptFilesPage()->removeButton()->click();
    // Another process adds a path while the dialog is open. Ok therefore cannot write back the
    // list it loaded: it has to take the one removed path out of the file as it is now, which
    // leaves /srv/new in place.
    writeDataFile(QStringLiteral("keeplist"), kept + "/srv/new" + '\0');
    m_dialog->okClicked();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(readDataFile(QStringLiteral("keeplist")),
              QByteArray("/home/ann/cache") + '\0' + "/srv/b.tmp" + '\0' + "/srv/new" + '\0');

    // The next opening shows the file as it is then.
    m_dialog->show();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("/home/ann/cache"), QStringLiteral("/srv/b.tmp"),
                                    QStringLiteral("/srv/new")}));
    m_dialog->hide();
}
