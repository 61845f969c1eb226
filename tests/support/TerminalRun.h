#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a program showed on a terminal, and how it ended.
struct TerminalRun {
    int exitCode = -1;
    QByteArray terminal; // what standard output and standard error showed
};

// Runs `program` with standard output and standard error on a new pseudo-terminal, as from
// a terminal window, in this process's environment. Standard input is `input`, or with -1
// the terminal too, on which `typed` has been typed ahead.
TerminalRun runOnTerminal(const QString& program, const QStringList& arguments, int input,
                          const QByteArray& typed = {});
