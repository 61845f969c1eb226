#pragma once

#include "settings/ConfigFile.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;
class ScheduleBox;

// Page 0 of the options dialog: how many history rows to keep, start at log-in, whether
// deleted files go to the trash, and the scheduled clean.
class GeneralSettingsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneralSettingsPage)

public:
    explicit GeneralSettingsPage(QWidget* parent = nullptr);

    // What the controls show, and showing given values.
    ConfigFile::GeneralSettings settings() const;
    void setSettings(const ConfigFile::GeneralSettings& settings);
    // Throws PlatformError naming the field when "Save the last" is not a whole number
    // from 0 to 9999, with the field focused for the correction.
    void checkHistoryLength() const;

    QComboBox* historyLengthBox() const { return m_historyLength; }
    QCheckBox* startupBox() const { return m_startup; }
    QRadioButton* trashButton() const { return m_toTrash; }
    QRadioButton* permanentButton() const { return m_permanently; }
    ScheduleBox* scheduleBox() const { return m_schedule; }

private:
    QComboBox* m_historyLength;
    QCheckBox* m_startup;
    QRadioButton* m_toTrash;
    QRadioButton* m_permanently;
    ScheduleBox* m_schedule;
};
