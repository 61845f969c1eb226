/*
 * Builds the drive choice page and fills its list. The constructor stacks the explanation, the
 * drive group and the button row, and showDrives() later turns drives into rows of m_drives, the
 * model the list view was given. The page itself reacts to no click; its owner reaches the button,
 * the select-all box and the model through the accessors.
 */
#include "workflows/DriveChoicePage.h"

#include "engine/results/EntryTexts.h"
#include "engine/scan/DriveList.h"
#include "widgets/Artwork.h"
#include "widgets/CheckListView.h"
#include "widgets/HeaderCheckBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DriveChoicePage::DriveChoicePage(QWidget* parent)
    : QWidget(parent)
    , m_drives({QStringLiteral("       Drive"), tr("File system"), tr("Type"), tr("Total size"),
                tr("Free space")})
{
    m_next = new QPushButton(tr("Next"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_next);

    // The two create functions also set m_message, m_driveView and m_selectAll, which have no
    // initial value, so both must run before an accessor is used. The stretch of 1 gives spare
    // height to the drive list.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createExplanation());
    layout->addWidget(createDriveGroup(), 1);
    layout->addLayout(buttons);
}

QWidget* DriveChoicePage::createExplanation()
{
    auto* group = new QGroupBox(tr("Deep Clean"), this);
    auto* picture = new QLabel(group);
    picture->setPixmap(Artwork::picture(QStringLiteral("start-deep"), {40, 40}));
    m_message = new QLabel(tr("Choose the drives to search and click Next. You can then choose "
                              "which of the junk files found to delete."),
                           group);
    m_message->setWordWrap(true);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(picture);
    layout->addWidget(m_message, 1);
    return group;
}

QWidget* DriveChoicePage::createDriveGroup()
{
    auto* group = new QGroupBox(tr("Drives"), this);
    m_driveView = new CheckListView(group);
    m_driveView->setList(&m_drives, {120, 90, 100, 110, 110});
    m_selectAll = new HeaderCheckBox(m_driveView, m_driveView->header());
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_driveView);
    return group;
}

void DriveChoicePage::showDrives(const QList<Drive>& drives)
{
    // The cast keeps the value for sizes below 2^63 bytes.
    const auto sizeText = [](quint64 bytes) { return EntryTexts::sizeText(qint64(bytes)); };
    QList<CheckableListModel::Row> rows;
    for (const Drive& drive : drives) {
        // The root goes under the first title and the four texts under the other four, in the
        // order the constructor gives them.
        rows += CheckableListModel::Row{false,
                                        drive.root,
                                        {drive.fileSystem, DriveTypeText(drive.kind),
                                         drive.space ? sizeText(drive.space->total) : QString(),
                                         drive.space ? sizeText(drive.space->free) : QString()}};
    }
    // Appending adds to what is there, so without clearing first a second call would list the
    // drives twice.
    m_drives.clear();
    m_drives.appendRows(rows);
}
