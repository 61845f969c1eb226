#pragma once

#include "cli/CommandLine.h"
#include "platform/text/EscapedBytes.h"

#include <QByteArray>
#include <QByteArrayView>

struct FoundEntry;
class StatusLine;

// Writes the found files to standard output in the form asked for:
// - text: "SIZE<TAB>DATE<TAB>KIND<TAB>PATTERN<TAB>PATH" lines, SIZE for people ("1.5 KiB"),
//   the path escaped when it is not UTF-8 or holds control characters (\xNN for such a
//   byte, \\ for a backslash);
// - NUL-terminated: the same fields with the size in bytes and the path's exact bytes, each
//   record ended by NUL;
// - JSON: one object per line with size, modified, kind, pattern and path, or path_base64
//   when the path is not UTF-8; and "unticked" with the reason for a cache costly to fetch
//   again, which the window lists unticked and clean leaves alone.
// DATE is the local time "yyyy-mm-dd hh:mm:ss" (a folder's own), or "-" for an entry that
// vanished.
class MatchOutput final {
public:
    MatchOutput(CommandLine::OutputForm form, StatusLine& status);

    // The entry found at `path` (exact bytes) by `pattern`.
    void write(const FoundEntry& entry, const QByteArray& path, const QString& pattern);
    // Flushes standard output; throws PlatformError when it could not take everything (a
    // full disk, say), as a list that lacks lines must not pass for whole.
    void finish();

private:
    void writeText(const FoundEntry& entry, const QByteArray& path, const QString& pattern,
                   char end);
    void writeJson(const FoundEntry& entry, const QByteArray& path, const QString& pattern);

    CommandLine::OutputForm m_form;
    StatusLine& m_status;
    bool m_toTerminal = false;
    QByteArray m_line;
};

// The JSON pieces every JSON line of the command line is made of: a string from UTF-8
// text, and a path as the member "path", or "path_base64" when it is not UTF-8.
void AppendJsonString(QByteArray& out, QByteArrayView utf8);
void AppendJsonPath(QByteArray& out, const QByteArray& path);
