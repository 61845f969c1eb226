#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class CheckableListModel;
class GeneralSettingsPage;
class HistoryPage;
class KeptFilesPage;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class ScanTypesPage;
class AddScanTypeDialog;

// The options dialog: general settings, junk-file types, the scan history and the kept
// files, with a tree to move between its pages. It is created once and only hidden when
// closed, so its controls hold the settings in memory between openings; nothing reaches
// disk before "OK", and "Cancel" (or closing it) puts back the settings, junk-file types
// and kept files it was opened with. Each opening shows the keep-list as its file holds it
// then, as the result lists and the command line add to it. "Clear the history" is a
// command, not a setting: it stays done. Its hidden page holds the Quick Clean roots.
class OptionsDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionsDialog)

public:
    // Tree nodes by absolute (depth-first) index, which is also the page each one shows.
    enum Node {
        GeneralSettingsNode = 0,
        ScanSettingsNode = 1,
        ScanTypesNode = 2,
        HistoryNode = 3,
        KeptFilesNode = 4,
    };

    explicit OptionsDialog(QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Creation-time load: scan roots, junk-file types, general settings, history.
    void initialise();
    // Why Quick Clean folders were skipped when the creation-time load resolved them.
    const QStringList& skippedRoots() const { return m_skippedRoots; }
    // The dialog that "Add" shows; it appends to scanTypes().
    void setAddDialog(AddScanTypeDialog* dialog);

    // The lists and the history length other windows use while the dialog is hidden.
    CheckableListModel* scanRoots() const;
    CheckableListModel* scanTypes() const;
    CheckableListModel* historyList() const;
    QComboBox* historyLengthBox() const;

    QTreeWidget* tree() const { return m_tree; }
    QStackedWidget* pages() const { return m_pages; }
    GeneralSettingsPage* generalSettingsPage() const { return m_general; }
    ScanTypesPage* scanTypesPage() const { return m_scanTypes; }
    HistoryPage* historyPage() const { return m_history; }
    KeptFilesPage* keptFilesPage() const { return m_keptFiles; }

    // Selects the tree node with that absolute index (and with it its page).
    void selectNode(int absoluteIndex);

    // Handlers
    void treeNodeClicked();
    void okClicked();           // "OK"
    void cancelClicked();       // "Cancel"
    void helpClicked();         // "Help"
    void addClicked();          // "Add"
    void removeClicked();       // "Remove"
    void defaultClicked();      // "Default"
    void clearHistoryClicked(); // "Clear the history"

    // Cancel, Escape and the close button: the settings go back to those of the opening.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override; // FormShow

private:
    QWidget* createHeader();
    QWidget* createScanRootsPage();
    void createPages();
    void showPageTitle();
    void applyColours();

    QTreeWidget* m_tree;
    QStackedWidget* m_pages;
    QLabel* m_pageTitle = nullptr;
    GeneralSettingsPage* m_general = nullptr;
    ScanTypesPage* m_scanTypes = nullptr;
    HistoryPage* m_history = nullptr;
    KeptFilesPage* m_keptFiles = nullptr;
    CheckableListModel* m_scanRoots = nullptr;
    AddScanTypeDialog* m_addDialog = nullptr;
    QStringList m_skippedRoots;

    // What the controls showed when the dialog was last opened; none before that.
    struct Opening;
    std::unique_ptr<Opening> m_opening;
};
