#pragma once

#include "tests/engine/scan/MadeUpHome.h"

#include <QByteArray>
#include <QList>

#include <vector>

// Homes of people who use their computers in different ways, laid out as the applications
// they use lay out their files, caches beside what the user keeps. Each file is marked by what
// it is on a real system (MadeUpHome), so a scan of a home can be measured against them.
namespace MadeUpHomes {

// The names of the homes:
//  - "FlatpakDesktop": a GNOME desktop whose applications are Flatpaks (Spotify, GIMP,
//    Chromium, LibreOffice), with Firefox, Evolution, VLC, Steam's games and Minecraft;
//  - "Developer": Electron applications (VS Code, Discord, Slack, Obsidian), Chrome and
//    Brave, toolchains, an IDE, downloaded models, and projects in Rust, Python, TypeScript,
//    Go and Java;
//  - "SnapDesktop": an Ubuntu desktop whose applications are Snaps (Firefox, Chromium,
//    Thunderbird, Discord, Spotify, Steam), with Signal and LibreOffice.
const std::vector<const char*>& names();

// Lays out the home `name` in `folder` (ending in "/") and returns every file and link it
// made there.
QList<HomeFile> build(const char* name, const QByteArray& folder);

} // namespace MadeUpHomes
