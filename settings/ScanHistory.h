#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One row of the scan history: when a clean was recorded, and its report after the kind in
// brackets ("[Quick Clean] 3 KB freed").
struct HistoryRow {
    QString time;
    QString report;

    friend bool operator==(const HistoryRow&, const HistoryRow&) = default;
};

// The scan history: the rows of the history list and the file "scanhistoryfile", one
// "time stamp|report" line per row, oldest first. Stateless like ConfigFile: every
// operation opens the file of the given bare name; writes replace it atomically and throw
// PlatformError naming it.
class ScanHistory final {
public:
    // The current local date and time; tests pass a fixed clock.
    using Clock = std::function<QDateTime()>;

    explicit ScanHistory(Clock now = &QDateTime::currentDateTime);

    // Appends a row stamped with this moment; nothing when either text is empty.
    void AddHistoryRow(const QString& kind, const QString& detail,
                       QList<HistoryRow>& history) const;
    // Replaces the file by the newest rowLimit rows, oldest first (none for a limit of 0
    // or less), under the data folder's lock (DataFileLock).
    void SaveHistory(int rowLimit, const QString& fileName, const QList<HistoryRow>& history) const;
    // Replaces the rows by the file's lines; a missing file leaves the list as it is.
    void LoadHistory(const QString& fileName, QList<HistoryRow>& history) const;

    // The file's lines of the newest rowLimit rows, as SaveHistory writes them.
    static QStringList HistoryLines(int rowLimit, const QList<HistoryRow>& history);
    // The row a line of the file stands for, as LoadHistory makes it.
    static HistoryRow rowOfLine(const QString& line);

private:
    Clock m_now;
};
