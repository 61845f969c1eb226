#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

struct FoundEntry;

// The entries the command line leaves alone as the window leaves their rows unticked: caches
// that take long or cost money to fetch again (FoundEntry::costlyToFetch). Having no ticks,
// `clean` takes every other entry, and says on standard error how many it left and why.
class LeftAlone final {
public:
    // Whether `entry` is one to leave alone; when it is, it is counted, at `path`.
    bool leaves(const FoundEntry& entry, const QByteArray& path);

    qint64 count() const { return m_folders + m_files; }

    // On standard error, when any was left: "Left 1 folder (3.0 GiB) alone. Not ticked: ..."
    // with `verb` ("Left", "Would leave"), then, `withPaths`, the first ten paths, one a line.
    void print(const char* verb, bool withPaths = true) const;

private:
    qint64 m_folders = 0;
    qint64 m_files = 0;
    qint64 m_bytes = 0;
    QByteArrayList m_paths; // the first ten
};
