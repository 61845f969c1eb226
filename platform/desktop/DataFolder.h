#pragma once

#include <QString>

// Where the data files named in DataFiles.h are read and written. The settings, the
// history and the junk-file types sit beside the executable when that folder is the user's
// own and only the user may write there, as a portable copy or a build keeps them;
// otherwise (an install under /usr or /usr/local, a folder others may write to) in
// $XDG_CONFIG_HOME/vantrel-brushwinder/, created on first use and given a
// copy of the installed default junk-file types; PlatformError when that folder cannot be
// found (no HOME, see XdgFolders) or made. The animation clip is always read from beside
// the executable. Decided anew at every access; safe to call from any thread.
namespace DataFolder {

// The folder of the settings, history and junk-file types, ending in "/".
QString path();

// The folder of the running executable, which holds the installed files, ending in "/".
QString applicationFolder();

// The full path of a data file given by its bare name.
QString file(const QString& name);

// The data folder an executable in `applicationFolder` uses, ending in "/"; prepares the
// user's folder when that is the one. path() is this for the running executable.
QString forApplicationFolder(const QString& applicationFolder);

// Points both folders somewhere else (tests use a temporary folder); an empty path
// returns to the executable's folder.
void setOverride(const QString& folder);

} // namespace DataFolder
