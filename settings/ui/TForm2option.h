#pragma once

#include <QDialog>

class CheckableListModel;
class GeneralSettingsPage;
class HistoryPage;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class ScanTypesPage;
class TADDScanTypeFiles;

// The options dialog: general settings, junk-file types and the scan history, with a tree
// to move between its pages. It is created once and only hidden when closed, so its
// controls hold the settings in memory between openings; nothing reaches disk before "Ok".
// Its hidden page holds the Quick Clean roots.
class TForm2option final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2option)

public:
    // Tree nodes by absolute (depth-first) index, which is also the page each one shows.
    enum Node { GeneralSettingsNode = 0, ScanSettingsNode = 1, ScanTypesNode = 2, HistoryNode = 3 };

    explicit TForm2option(QWidget* parent = nullptr);
    ~TForm2option() override;

    // Creation-time load: scan roots, junk-file types, general settings, history.
    void FormCreate();
    // The dialog that "Add" shows; it appends to ListViewScanType().
    void setAddDialog(TADDScanTypeFiles* dialog);

    // The lists and the history length other windows use while the dialog is hidden.
    CheckableListModel* ListViewScanpath() const;
    CheckableListModel* ListViewScanType() const;
    CheckableListModel* ListViewHistory() const;
    QComboBox* ComboBox1() const;

    QTreeWidget* TreeView1() const { return m_tree; }
    QStackedWidget* PageControl1() const { return m_pages; }
    GeneralSettingsPage* generalSettingsPage() const { return m_general; }
    ScanTypesPage* scanTypesPage() const { return m_scanTypes; }
    HistoryPage* historyPage() const { return m_history; }

    // Selects the tree node with that absolute index (and with it its page).
    void selectNode(int absoluteIndex);

    // Handlers
    void TreeView1Click();
    void SpeedButton2Click(); // "Ok"
    void SpeedButton3Click(); // "Cancel"
    void Label1Click();       // "Help"
    void Button1Click();      // "Add"
    void Button2Click();      // "Remove"
    void Button3Click();      // "Default"
    void Clean1Click();       // "Clean History Report"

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
    CheckableListModel* m_scanRoots = nullptr;
    TADDScanTypeFiles* m_addDialog = nullptr;
};
