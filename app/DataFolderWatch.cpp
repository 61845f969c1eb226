#include "app/DataFolderWatch.h"

namespace {

// Long enough to take in the steps of one write, short enough to seem at once.
constexpr int SettleMs = 200;

} // namespace

DataFolderWatch::DataFolderWatch(const QString& folder, QObject* parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DataFolderWatch::changed);
    // Not restarted by each change: a folder that keeps changing (a portable copy beside
    // other files) is still told about every SettleMs.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_settle.isActive())
            m_settle.start();
    });
    m_watcher.addPath(folder);
}
