#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when another process (a command-line clean, the scheduled one) may have changed the
// data files. It watches the folder rather than the files: every write replaces a file by
// renaming a new one over it, which ends a watch on the old file. One write changes the
// folder several times (the temporary file, the rename), so the changes of a short moment
// are told once.
class DataFolderWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataFolderWatch)

public:
    explicit DataFolderWatch(const QString& folder, QObject* parent = nullptr);

signals:
    void changed();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
