#pragma once

#include <QList>
#include <QWidget>

class CheckableListModel;
class ScanType;
class CheckTableView;
class QPushButton;

// Page 2 of the options dialog: the junk-file types with their enabled boxes, and the
// buttons to add, remove and re-enable the default ones.
class ScanTypesPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanTypesPage)

public:
    explicit ScanTypesPage(QWidget* parent = nullptr);

    CheckableListModel* list() const { return m_list; }
    CheckTableView* view() const { return m_view; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* defaultButton() const { return m_default; }

    // The types as rows: enabled as the check, the filter as the caption, the description and
    // the default flag as the sub-items.
    void setScanTypes(const QList<ScanType>& types);
    QList<ScanType> scanTypes() const;

    // Removes the selected type; nothing without a selection.
    void removeSelected();
    // Checks every type of the default set; the others keep their check state.
    void checkDefaults();

private:
    CheckableListModel* m_list;
    CheckTableView* m_view;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_default;
};
