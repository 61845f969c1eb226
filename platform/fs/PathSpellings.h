#pragma once

#include <QByteArray>
#include <QtGlobal>

// Other spellings of a folder's path, for telling a folder by its path whatever link or bind
// mount leads to it.
namespace PathSpellings {

// The real path of the folder at `path` (links resolved), ending in "/"; empty when it
// cannot be resolved.
QByteArray realFolder(const QByteArray& path);

// The path of `real` (a real path, ending in "/") within the filesystem of the mount
// `mountId`: the folder mounted there followed by the rest. Empty when not known.
QByteArray inFileSystem(const QByteArray& real, quint64 mountId);

} // namespace PathSpellings
