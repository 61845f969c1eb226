#pragma once

#include <QString>

// The user's configuration folder by the XDG base directory rules: $XDG_CONFIG_HOME when it
// is an absolute path, else ~/.config. It may not exist yet.
QString XdgConfigHome();
