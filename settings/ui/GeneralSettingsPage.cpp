/*
 * Lays out the general options and translates between its controls and a GeneralSettings value,
 * without reading or writing the settings file itself. The owner fills the page with setSettings,
 * calls checkHistoryLength before saving, and then takes the values from settings. The schedule
 * box is only placed here: its state is not part of GeneralSettings, so the owner loads and
 * applies it separately.
 */
#include "settings/ui/GeneralSettingsPage.h"

#include "platform/desktop/AutostartEntry.h"
#include "platform/error/PlatformError.h"
#include "Product.h"
#include "settings/HistoryLength.h"
#include "settings/ui/ScheduleBox.h"
#include "widgets/Artwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* iconLabel(const QString& picture)
{
    auto* label = new QLabel;
    label->setPixmap(Artwork::picture(picture, QSize(32, 32)));
    label->setFixedSize(32, 32);
    return label;
}

// Where the autostart entry goes; without a configuration folder (no HOME), why not.
QString autostartPlace()
{
    // The text is needed while the page is being built, so an error becomes the tooltip's second
    // line instead of ending the construction.
    try {
        return AutostartEntry::path(Product::title());
    } catch (const PlatformError& error) {
        return error.message();
    }
}

} // namespace

GeneralSettingsPage::GeneralSettingsPage(QWidget* parent)
    : QWidget(parent)
    , m_historyLength(new QComboBox)
    , m_startup(new QCheckBox(tr("Start at login")))
    , m_toTrash(new QRadioButton(tr("Move junk files to the trash")))
    , m_permanently(new QRadioButton(tr("Delete junk files permanently")))
    , m_schedule(new ScheduleBox)
{
    auto* title = new QLabel(tr("General settings"));
    // The dialog's style sheet selects this label by its object name, so the two strings must stay
    // the same.
    title->setObjectName(QStringLiteral("generalSettingTitle")); // coloured by the dialog
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // The box has no list entries, only typed text. It must stay editable, since setEditText and
    // lineEdit(), used below, depend on that.
    m_historyLength->setEditable(true);
    // The dialog takes settings() as the starting values for its load, so this text is also what
    // that load begins with.
    m_historyLength->setEditText(QStringLiteral("30"));
    m_historyLength->setFixedWidth(70);
    auto* saveLast = new QLabel(tr("Keep the last"));
    saveLast->setBuddy(m_historyLength);
    auto* historyRow = new QHBoxLayout;
    historyRow->addWidget(saveLast);
    historyRow->addWidget(m_historyLength);
    historyRow->addStretch();

    // Nothing starts at login until the user asks for it.
    m_startup->setChecked(false);
    m_toTrash->setChecked(true);
    // The tooltips say where the choices act on this desktop.
    m_startup->setToolTip(
        tr("Starts %1 when you log in, through your desktop session's autostart folder:\n%2")
            .arg(Product::title(), autostartPlace()));
    m_toTrash->setToolTip(
        tr("The files go to your desktop's trash, where they can be restored from the file "
           "manager."));

    auto* cleanOptions = new QGroupBox(tr("Clean options"));
    auto* choices = new QGridLayout(cleanOptions);
    choices->setColumnStretch(1, 1);
    choices->setVerticalSpacing(10);
    choices->addWidget(iconLabel(QStringLiteral("recycle")), 0, 0);
    // Both radio buttons end up with the group box as parent, and that shared parent is what makes
    // them exclude each other.
    choices->addWidget(m_toTrash, 0, 1);
    choices->addWidget(iconLabel(QStringLiteral("delete-permanent")), 1, 0);
    choices->addWidget(m_permanently, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(line);
    layout->addSpacing(6);
    layout->addLayout(historyRow);
    layout->addSpacing(4);
    layout->addWidget(m_startup);
    layout->addSpacing(8);
    layout->addWidget(cleanOptions);
    layout->addSpacing(8);
    layout->addWidget(m_schedule);
    layout->addStretch();
}

ConfigFile::GeneralSettings GeneralSettingsPage::settings() const
{
    // The history length is handed over as typed, even when it is no number. The values follow the
    // field order of GeneralSettings, and only the trash button is asked because the other is its
    // opposite.
    return {m_historyLength->currentText(), m_startup->isChecked(), m_toTrash->isChecked()};
}

void GeneralSettingsPage::setSettings(const ConfigFile::GeneralSettings& settings)
{
    // The text is shown unchecked. For the clean options the button to turn on is picked, since Qt
    // does not let the checked button of an exclusive pair be turned off directly.
    m_historyLength->setEditText(settings.historyLength);
    m_startup->setChecked(settings.startup);
    (settings.deleteToRecycleBin ? m_toTrash : m_permanently)->setChecked(true);
}

void GeneralSettingsPage::checkHistoryLength() const
{
    if (HistoryLength::checked(m_historyLength->currentText()))
        return;
    // Focus and selection are set before the throw, which leaves the method; with the old text
    // selected, typing replaces it.
    m_historyLength->setFocus();
    m_historyLength->lineEdit()->selectAll();
    throw PlatformError(QStringLiteral("\"Save the last\" must be a whole number from 0 to %1")
                            .arg(HistoryLength::Largest));
}
