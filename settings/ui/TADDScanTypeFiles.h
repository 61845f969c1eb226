#pragma once

#include <QDialog>

class CheckableListModel;
class QLineEdit;
class QPushButton;

// The small dialog that adds a junk-file type (an include filter and its description) to
// the options dialog's type list. It is created once and only hidden when closed, so text
// left after "Cancel" is there again at the next opening.
class TADDScanTypeFiles final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TADDScanTypeFiles)

public:
    explicit TADDScanTypeFiles(CheckableListModel& scanTypes, QWidget* parent = nullptr);

    QLineEdit* Edit1() const { return m_filter; }
    QLineEdit* Edit2() const { return m_description; }
    QPushButton* Button1() const { return m_add; }
    QPushButton* Button2() const { return m_cancel; }

    void Button1Click(); // "Add"
    void Button2Click(); // "Cancel"

protected:
    // Neither Enter nor Escape presses a button or closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CheckableListModel& m_scanTypes;
    QLineEdit* m_filter;
    QLineEdit* m_description;
    QPushButton* m_add;
    QPushButton* m_cancel;
};
