#pragma once

#include <QByteArray>
#include <QtGlobal>

// Exact path bytes checked and shown as text: the command line's lines and the messages that
// name a path whose bytes need not be text.

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(const QByteArray& bytes);
// The length of the well-formed UTF-8 sequence at `at`; 0 when none starts there.
int Utf8SequenceLength(const QByteArray& bytes, qsizetype at);
// The path as a text line shows it: each byte that is not part of UTF-8 text, and each
// control character, as \xNN; a backslash as \\.
QByteArray EscapedPath(const QByteArray& path);
