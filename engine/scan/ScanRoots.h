#pragma once

#include <QString>
#include <QStringList>

// The environment variables that name the Quick Clean folders, in the order they are walked.
const QStringList& QuickCleanVariables();

// The root the environment variable of that name gives: its value followed by "/". Names
// are looked up without regard to case; for the four folder names a Quick Clean uses, an
// environment without them gives the usual Linux places: userprofile is $HOME, SystemRoot
// /var, ProgramFiles /opt and temp $TMPDIR or /tmp.
//
// A place to look must be an absolute folder path, and never the whole system: a value that
// is empty, relative or "/" (by any spelling or link) gives no root, and says why it is
// skipped.
struct ResolvedRoot {
    QString root;       // ending in "/"; empty when skipped
    QString whySkipped; // empty when resolved
};
ResolvedRoot ResolveScanRoot(const QString& name);

// The Quick Clean folders as the window resolves them, each ending in "/", and why the
// others are skipped.
struct QuickCleanRoots {
    QStringList roots;
    QStringList skipped;
};
QuickCleanRoots ResolveQuickCleanRoots();
