#pragma once

#include <string_view>

// The folders where programs file their own crash reports: Chromium's and Firefox's
// "Crash Reports", Crashpad's (Electron applications), each holding the reports waiting to be
// sent ("pending") and those sent ("completed"); and Firefox's "minidumps" in a profile. A
// report there is junk by its place, whatever its name: a ".dmp" elsewhere may be anything.
namespace CrashFolders {

// How deep below the folder searched (~/.config, ~/.mozilla, a Flatpak's or a Snap's) a crash
// folder may lie: ~/.config/BraveSoftware/Brave-Browser/Crash Reports is three down.
inline constexpr int searchDepth = 4;

// "Crash Reports" or "Crashpad".
bool isCrashFolder(std::string_view name);
// A crash folder's folder of reports: "pending" or "completed".
bool isReportFolder(std::string_view name);
// Firefox's folder of reports in a profile.
bool isMinidumps(std::string_view name);

} // namespace CrashFolders
