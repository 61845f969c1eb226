#pragma once

#include "settings/CleanSchedule.h"

#include <QByteArray>
#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;

// The scheduled clean on the general page of the options: off, daily or weekly, the age
// limit its clean passes, and when the timer runs next. It writes the same systemd user units
// as `brushwinder schedule`, through the same ScheduleChange, for the command line installed
// beside the window.
class ScheduleBox final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleBox)

public:
    explicit ScheduleBox(QWidget* parent = nullptr);

    // Shows the schedule as its units say now, and the timer's next run. Without a
    // configuration folder the box is disabled, saying why.
    void load();
    // Puts the chosen schedule in place when it is not the one loaded. Throws PlatformError
    // with the reason when it could not (a unit refused, no user manager to take it).
    void apply();

    CleanSchedule::Setting setting() const;
    // The command line the service runs; by default `brushwinder` beside the running
    // executable.
    void setProgram(const QByteArray& program);

    QComboBox* frequencyBox() const { return m_frequency; }
    QSpinBox* ageBox() const { return m_olderThanDays; }
    QLabel* nextRunLabel() const { return m_nextRun; }

private:
    void showSetting(const CleanSchedule::Setting& setting);
    void showNextRun();
    QByteArray program() const;

    QComboBox* m_frequency;
    QSpinBox* m_olderThanDays;
    QLabel* m_nextRun;
    QByteArray m_program;
    // What the units said at the load or since the last change; none when they cannot be read.
    std::optional<CleanSchedule::Setting> m_loaded;
};
