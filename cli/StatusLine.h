#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>

// The progress line on standard error: one line rewritten in place, at most ten times a
// second, and only when standard error is a terminal (a log or a pipe gets none of it).
class StatusLine final {
public:
    StatusLine();
    ~StatusLine();

    // Rewrites the line with the figures of a walk or a delete when the last rewrite is
    // a tenth of a second old.
    void walking(qint64 folders, qint64 matches, qint64 bytes);
    void deleting(qint64 done, qint64 total, qint64 bytes);
    // Takes the line away, before other output or at the end.
    void clear();

private:
    bool due();
    void show(const QByteArray& text);

    bool m_enabled = false;
    bool m_visible = false;
    std::chrono::steady_clock::time_point m_last;
};

// A byte count for people in the local encoding, as the window shows it
// (EntryTexts::sizeText): "512 bytes", "1.5 KiB", "23.4 MiB".
QByteArray SizeForPeople(qint64 bytes);
