#pragma once

#include "cli/CommandLine.h"

#include <QByteArrayList>

// The arguments the system clean's helper takes from whoever starts it through pkexec, and
// nothing else: a mode ("scan", "dry-run" or "clean") and one or more names of system types
// (SystemTypes), each once. No path, no option: the helper lists and removes by itself, in
// the system's own places. Throws UsageError naming what it refuses.
CommandLine HelperCommandLine(const QByteArrayList& arguments);

// The helper's arguments for a system clean asked for on the command line.
QStringList HelperArgumentsFor(const CommandLine& line);
