#pragma once

#include <QString>

// The user's base folders by the XDG base directory rules, resolved here and nowhere else.
// A variable set to an absolute path names its folder; otherwise (unset, empty or relative,
// which the rules call invalid) the folder is its default below $HOME. Without a usable HOME
// (unset, empty or relative) there is no default, and PlatformError says why: a path built
// on it would land in the current folder or at the root of the filesystem. Read from the
// environment at each call; the folder may not exist yet. No trailing "/".
namespace XdgFolders {

// $XDG_CONFIG_HOME, by default ~/.config.
QString configHome();

// $XDG_DATA_HOME, by default ~/.local/share.
QString dataHome();

// $XDG_CACHE_HOME, by default ~/.cache.
QString cacheHome();

// $HOME, when it is an absolute path other than "/".
QString home();

// $XDG_RUNTIME_DIR when it is an absolute path; empty otherwise, as the rules give it no
// default (its users fall back on a place of their own).
QString runtimeDir();

} // namespace XdgFolders
