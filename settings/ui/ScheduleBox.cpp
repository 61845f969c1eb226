/*
 * Shows the clean schedule in a few controls and puts a changed one in place. load() reads the
 * units into m_loaded and fills the controls from it; apply() compares the controls with m_loaded
 * and hands a real change to ScheduleChange. While m_loaded is empty, before a load or after a
 * failed one, apply() does nothing.
 */
#include "settings/ui/ScheduleBox.h"

#include "platform/desktop/RegionalFormat.h"
#include "platform/desktop/RunningExecutable.h"
#include "platform/desktop/UserSystemd.h"
#include "platform/error/PlatformError.h"
#include "settings/ScheduleChange.h"
#include "widgets/ValueLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>

#include <unistd.h>

namespace {

// The calendars the box offers; a unit written by hand may hold another, which it shows as
// it is.
const QString Daily = QStringLiteral("daily");
const QString Weekly = QStringLiteral("weekly");

} // namespace

ScheduleBox::ScheduleBox(QWidget* parent)
    : QGroupBox(tr("Scheduled clean"), parent)
    , m_frequency(new QComboBox)
    , m_olderThanDays(new QSpinBox)
    , m_nextRun(new ValueLabel(QString()))
{
    // Each entry carries its calendar as item data, which setting() and showSetting() use, so the
    // translated captions never matter.
    m_frequency->addItem(tr("Off"), QString());
    m_frequency->addItem(tr("Daily"), Daily);
    m_frequency->addItem(tr("Weekly"), Weekly);
    m_frequency->setToolTip(tr("A systemd user timer runs the clean without asking, as "
                               "\"brushwinder schedule\" sets it"));
    // The range comes before any value: a spin box stops at 99 by default and would cut 120 to 99.
    m_olderThanDays->setRange(0, 99999);
    m_olderThanDays->setValue(CleanSchedule::DefaultOlderThanDays);
    m_olderThanDays->setToolTip(tr("The scheduled clean leaves files modified within the last "
                                   "days alone"));
    connect(m_frequency, &QComboBox::currentIndexChanged, this,
            [this] { m_olderThanDays->setEnabled(setting().isOn()); });

    const auto caption = [](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy);
        return label;
    };
    auto* age = new QHBoxLayout;
    age->addWidget(m_olderThanDays);
    age->addWidget(new QLabel(tr("days")));
    age->addStretch();
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(3, 1);
    layout->addWidget(caption(tr("Runs:"), m_frequency), 0, 0);
    layout->addWidget(m_frequency, 0, 1);
    layout->addWidget(caption(tr("Age limit:"), m_olderThanDays), 0, 2, Qt::AlignRight);
    layout->addLayout(age, 0, 3);
    layout->addWidget(caption(tr("Next run:"), m_nextRun), 1, 0);
    layout->addWidget(m_nextRun, 1, 1, 1, 3);
    showSetting(CleanSchedule::Setting());
}

void ScheduleBox::load()
{
    // A throwing read() skips the assignment, so the handler must drop the value of an earlier
    // load itself. The success path likewise undoes the disabling and tooltip of an earlier
    // failure.
    try {
        m_loaded = CleanSchedule::read();
        setEnabled(true);
        setToolTip(QString());
    } catch (const PlatformError& error) {
        // No configuration folder to look in (no HOME): the start has said why in its error
        // box, and the box says it again.
        m_loaded.reset();
        setEnabled(false);
        setToolTip(error.message());
    }
    showSetting(m_loaded.value_or(CleanSchedule::Setting()));
    showNextRun();
}

void ScheduleBox::showSetting(const CleanSchedule::Setting& setting)
{
    // A calendar not offered, such as "hourly", gives -1 and is appended after the three fixed
    // entries at index 3. It stays in the box, so showing it again finds it instead of adding it
    // twice.
    int index = m_frequency->findData(setting.calendar);
    if (index < 0) {
        m_frequency->addItem(setting.calendar, setting.calendar);
        index = m_frequency->count() - 1;
    }
    m_frequency->setCurrentIndex(index);
    m_olderThanDays->setValue(setting.olderThanDays);
    // Needed besides the connection in the constructor, as an unchanged index emits no signal.
    m_olderThanDays->setEnabled(setting.isOn());
}

// What the timer in place says, not what the box shows before "OK".
void ScheduleBox::showNextRun()
{
    if (!m_loaded) {
        m_nextRun->setText(tr("unknown"));
        return;
    }
    if (!m_loaded->isOn()) {
        m_nextRun->setText(tr("none"));
        return;
    }
    // Without a next time from systemd the label says "unknown", unlike the "none" of a schedule
    // that is off.
    const std::optional<QDateTime> next = UserSystemd::nextElapse(CleanSchedule::timerName());
    m_nextRun->setText(next ? RegionalFormat::shortDate(next->date()) + u' ' +
                                  RegionalFormat::longTime(next->time())
                            : tr("unknown"));
}

CleanSchedule::Setting ScheduleBox::setting() const
{
    return {m_frequency->currentData().toString(), m_olderThanDays->value()};
}

void ScheduleBox::setProgram(const QByteArray& program)
{
    m_program = program;
}

QByteArray ScheduleBox::program() const
{
    return m_program.isEmpty() ? ProgramBesideRunningExecutable("brushwinder") : m_program;
}

void ScheduleBox::apply()
{
    // Going from off with 30 days to off with 10 differs in value but changes nothing; weekly with
    // 30 to weekly with 10 goes through.
    const CleanSchedule::Setting chosen = setting();
    // Off is off, whatever age the box held.
    if (!m_loaded || chosen == *m_loaded || (!chosen.isOn() && !m_loaded->isOn()))
        return;
    const QByteArray command = chosen.isOn() ? program() : QByteArray();
    // Checked before anything is changed. Turning the schedule off skips it, so that works even
    // when the program is gone.
    if (chosen.isOn() && ::access(command.constData(), X_OK) != 0)
        throw PlatformError(tr("%1: no command line there to run the scheduled clean; it is "
                               "installed beside the window")
                                .arg(QFile::decodeName(command)));
    // systemd's check and the manager take a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on the throwing paths too, before the caller can show the
    // error.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const ScheduleChange::Outcome outcome = ScheduleChange::apply(chosen, command);
    // Reached only if the change did not throw, so a failed one still counts as different and the
    // next apply() tries it again. It is set before the throw below, so after an unfinished change
    // the same choice is not applied twice.
    m_loaded = chosen;
    showNextRun();
    if (const QString unfinished = ScheduleChange::unfinishedText(outcome); !unfinished.isEmpty())
        throw PlatformError(unfinished + u'\n' +
                            tr("Until then, systemd keeps the schedule it had."));
}
