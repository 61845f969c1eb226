#pragma once

#include "settings/ScanHistory.h"

#include <QHash>
#include <QList>
#include <QString>

// The window's side of the shared history file. The window shows its own list and writes
// it back at Exit, while command-line cleans (the scheduled one among them) add their rows
// to the file at once. Remembering which lines the window has read from the file tells the
// rows another process added since, which are appended to the list in the file's order:
// - at a reload, when the file has changed;
// - at the save, under the data folder's lock, just before the newest rows are written.
// So "Clear the history" removes the rows the user saw for good, and a row another
// process added after the user last looked is kept.
class HistoryFileSync final {
public:
    explicit HistoryFileSync(QString fileName);

    // Replaces the rows by the file's rows (a missing file leaves the list as it is) and
    // remembers its lines. Throws PlatformError naming the file when it cannot be read.
    void load(QList<HistoryRow>& history);
    // Appends the rows of lines the file holds that were not read before; returns how many.
    // Throws PlatformError naming the file when it cannot be read.
    int takeNewRows(QList<HistoryRow>& history);
    // Under the data folder's lock: takes the new rows, then replaces the file by the
    // newest rowLimit rows (ScanHistory::SaveHistory). Throws PlatformError naming the file.
    void save(int rowLimit, QList<HistoryRow>& history);

private:
    QString m_fileName;
    // Every line read from the file, with how often the file held it: two rows of one
    // second and one size are one line twice.
    QHash<QString, int> m_readLines;
};
