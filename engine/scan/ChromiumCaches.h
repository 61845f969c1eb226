#pragma once

#include <string_view>

class OpenFolder;

// The caches of applications built on the Chromium engine, Electron applications among them,
// known by how the engine lays them out rather than by the application's name: a folder of
// one of the engine's cache names ("Cache", "Code Cache", "GPUCache", "DawnCache",
// "GrShaderCache", "ShaderCache", ...) that holds the engine's cache index ("index", or one
// in its "Cache_Data", "js" or "wasm" folder), and the component updater's downloads
// ("component_crx_cache"). Profiles, cookies, history, local storage and settings never carry
// such a name.
namespace ChromiumCaches {

// How deep below the folder searched (~/.config, a Flatpak's config, a Snap's folders) a
// cache may lie: ~/.config/BraveSoftware/Brave-Browser/Default/GPUCache is four down.
inline constexpr int searchDepth = 4;

bool isCacheName(std::string_view name);

// Whether the folder `name` of `parent`, of a cache name, is the engine's cache: it holds the
// engine's cache index, or is the component updater's store of downloads, which has none.
bool isCache(const OpenFolder& parent, std::string_view name);

} // namespace ChromiumCaches
