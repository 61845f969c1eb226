#pragma once

#include "platform/models/CheckableListModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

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
                       CheckableListModel& history) const;
    // Replaces the file by the newest rowLimit rows, oldest first (none for a limit of 0
    // or less), under the data folder's lock (DataFileLock).
    void SaveHistory(int rowLimit, const QString& fileName,
                     const CheckableListModel& history) const;
    // Replaces the rows by the file's lines; a missing file leaves the list as it is.
    void LoadHistory(const QString& fileName, CheckableListModel& history) const;

    // The file's lines of the newest rowLimit rows, as SaveHistory writes them.
    static QStringList HistoryLines(int rowLimit, const CheckableListModel& history);
    // The row a line of the file stands for, as LoadHistory makes it.
    static CheckableListModel::Row HistoryRow(const QString& line);

private:
    Clock m_now;
};
