#pragma once

#include <QDialog>

class CheckableListModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog that adds a junk-file type (an include filter and its description) to
// the options dialog's type list. It is created once and only hidden when closed, so text
// left after "Cancel" is there again at the next opening.
class AddScanTypeDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddScanTypeDialog)

public:
    explicit AddScanTypeDialog(CheckableListModel& scanTypes, QWidget* parent = nullptr);

    QLineEdit* filterEdit() const { return m_filter; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QLabel* explanationLabel() const { return m_explanation; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }

    void addClicked();    // "Add"
    void cancelClicked(); // "Cancel"

protected:
    // Neither Enter nor Escape presses a button or closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CheckableListModel& m_scanTypes;
    QLineEdit* m_filter;
    QLineEdit* m_description;
    QLabel* m_explanation; // what the filter typed will match
    QPushButton* m_add;
    QPushButton* m_cancel;
};
