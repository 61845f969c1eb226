#pragma once

#include <QStringList>

class CheckableListModel;

// The environment variables that name the Quick Clean folders, in the order they are walked.
const QStringList& QuickCleanVariables();

// Turns the rows of the scan-root list into roots: every row whose sub-item 0 names an
// environment variable gets that variable's value followed by "/" as its caption and is
// checked. Names are looked up without regard to case; for the four folder names a Quick
// Clean uses, an environment without them gives the usual Linux places: userprofile is
// $HOME, SystemRoot /var, ProgramFiles /opt and temp $TMPDIR or /tmp.
//
// A place to look must be an absolute folder path, and never the whole system: a row whose
// value is empty, relative or "/" (by any spelling or link) is left unchecked with an empty
// caption, and the returned list says for each such row why it is skipped.
QStringList ResolveScanRoots(CheckableListModel& list);

// The Quick Clean folders as the window resolves them, each ending in "/", and why the
// others are skipped.
struct QuickCleanRoots {
    QStringList roots;
    QStringList skipped;
};
QuickCleanRoots ResolveQuickCleanRoots();
