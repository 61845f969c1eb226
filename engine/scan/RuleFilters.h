#pragma once

#include <QString>

// The filters of the types that find junk by a rule rather than by a pattern. Each is a name
// in brackets, which no file name pattern is and no walk matches against names.
namespace RuleFilters {

// Every entry directly inside an application's cache home: $XDG_CACHE_HOME (~/.cache), each
// Flatpak application's ~/.var/app/ID/cache and each Snap's ~/snap/NAME/common/.cache.
inline constexpr char16_t cacheHomes[] = u"[cache homes]";
// Every folder in the home that holds a CACHEDIR.TAG with the cache-tag signature.
inline constexpr char16_t taggedCaches[] = u"[folders tagged as caches]";
// The disk, code, GPU and shader caches of applications built on the Chromium engine
// (Electron applications among them), known by how they are laid out.
inline constexpr char16_t chromiumCaches[] = u"[Chromium engine caches]";
// The crash reports programs file under their own crash folders (CrashFolders).
inline constexpr char16_t crashReports[] = u"[crash reports in crash folders]";

inline bool is(const QString& filter, const char16_t* rule)
{
    return filter == QStringView(rule);
}

} // namespace RuleFilters
