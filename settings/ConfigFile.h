#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The settings file config.ini: the status of the last clean and the general settings.
// Stateless: every operation opens the data file of the given bare
// name, reads or writes one group of values and closes it again, so every read sees the
// current file. A write holds the data folder's lock (DataFileLock) while it reads the file
// afresh and changes only its own keys, so values another process wrote meanwhile stay.
// Writes replace the file atomically and throw PlatformError naming it.
class ConfigFile final {
public:
    // The current local date and time; tests pass a fixed clock.
    using Clock = std::function<QDateTime()>;

    explicit ConfigFile(Clock now = &QDateTime::currentDateTime);

    // Status of the last clean, [Overview]
    void WriteLastCleanTime(const QString& fileName) const;
    // Writes nothing when either text is empty.
    void WriteCleanTotals(const QString& sizeText, const QString& countText,
                          const QString& fileName) const;
    // How much of the last clean was freed for good and how much moved to the trash, in
    // whole KiB ([Overview] freed and moved, beside size, which older versions read alone);
    // and, when the clean counts for the health word (countsForHealth), the time now
    // ([Overview] healthTime, in the form of the last clean's time).
    void WriteCleanSplit(qint64 freedKiB, qint64 movedKiB, const QString& fileName) const;
    // Whether a clean counts for the health word: it freed space, or moved nothing to the
    // trash. One that only moved files to the trash freed nothing.
    static bool countsForHealth(qint64 freedKiB, qint64 movedKiB);
    QString ReadCleanedSize(const QString& fileName) const;
    // CleanTotalsText::splitText of the stored split; empty when the file has none (written
    // by an older version, or no clean yet).
    QString ReadCleanSplit(const QString& fileName) const;
    // The KiB the last clean freed for good; none when the file does not say (written by an
    // older version, or no clean yet).
    std::optional<qint64> ReadFreedKiB(const QString& fileName) const;
    QString ReadProcessedCount(const QString& fileName) const;
    QString ReadLastCleanTime(const QString& fileName) const;
    // Whole days between the last clean and now, either way round; "10" when none is
    // stored. Throws PlatformError when the stored time is malformed.
    QString ReadDaysSinceLastClean(const QString& fileName) const;
    // "Best" under one day, "Good" for one day, "Bad" beyond (or without a clean that freed
    // space), counted from the last clean that freed space (countsForHealth): a clean that
    // only moved files to the trash counts from the one before it (healthTime), or as none.
    // A file of an older version, without the freed and moved split, counts from the last
    // clean. Before the first clean: NotCleanedYet, which is no verdict.
    QString ReadHealthWord(const QString& fileName) const;
    static const QString NotCleanedYet;

    // General settings, [General]
    struct GeneralSettings {
        QString historyLength = QStringLiteral("30");
        bool startup = false;
        bool deleteToRecycleBin = true;
    };
    // Leaves the settings untouched when the file does not exist.
    void LoadGeneralSettings(const QString& fileName, GeneralSettings& settings) const;
    void SaveGeneralSettings(const QString& fileName, const GeneralSettings& settings) const;

private:
    // Now in the stored form of a clean's time: "yyyy-mm-dd hh:mm", the separator regional.
    QString nowStamp() const;
    // Whole days from the stored time to now, either way round; "10" when none is stored.
    QString daysSince(const QString& storedTime) const;

    Clock m_now;
};
