#pragma once

#include <QWidget>

#include "platform/models/CheckableListModel.h"

#include <QList>

struct Drive;

class CheckListView;
class HeaderCheckBox;
class QLabel;
class QPushButton;

// The Deep Clean drive choice: an explanation, the drive list with its select-all box on
// the header, and "Next".
class DriveChoicePage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DriveChoicePage)

public:
    explicit DriveChoicePage(QWidget* parent = nullptr);

    CheckableListModel& drives() { return m_drives; }
    // Replaces the list's rows by one unchecked row per drive: its root, file system, type,
    // total size and free space, the sizes empty when the volume cannot be read.
    void showDrives(const QList<Drive>& drives);
    HeaderCheckBox* selectAllBox() const { return m_selectAll; }
    QLabel* message() const { return m_message; }
    QPushButton* nextButton() const { return m_next; }

private:
    QWidget* createExplanation();
    QWidget* createDriveGroup();

    CheckableListModel m_drives;
    QLabel* m_message;
    CheckListView* m_driveView;
    HeaderCheckBox* m_selectAll;
    QPushButton* m_next;
};
