#pragma once

#include <QString>

class CheckableListModel;

// Turns the rows of the scan-root list into roots: every row whose sub-item 0 names an
// environment variable gets that variable's value followed by "/" as its caption and is
// checked. Names are looked up without regard to case; for the four folder names a Quick
// Clean uses, an environment without them gives the usual Linux places: userprofile is
// $HOME, SystemRoot /var, ProgramFiles /opt and temp $TMPDIR or /tmp.
void ResolveScanRoots(CheckableListModel& list);

// The root a scan-root row of that variable name gets: the variable's value (or the usual
// Linux place, as above) followed by "/".
QString ScanRootOf(const QString& variable);
