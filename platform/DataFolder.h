#pragma once

#include <QString>

// The folder that holds the data files (config.ini, scandisk, scanhistoryfile, scan.avi):
// the folder of the running executable, resolved anew at every access, always ending in "/".
namespace DataFolder {

QString path();

// The full path of a data file given by its bare name.
QString file(const QString& name);

// Points the data folder somewhere else (tests use a temporary folder); an empty path
// returns to the executable's folder.
void setOverride(const QString& folder);

} // namespace DataFolder
