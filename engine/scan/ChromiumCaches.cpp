#include "engine/scan/ChromiumCaches.h"

#include "platform/fs/OpenFolder.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view cacheNames[] = {
    "Cache",           // the disk cache of web content
    "Code Cache",      // compiled scripts
    "GPUCache",        // compiled GPU programs
    "DawnCache",       // WebGPU's compiled shaders
    "DawnGraphiteCache",
    "DawnWebGPUCache",
    "GrShaderCache",   // Skia's compiled shaders
    "GraphiteDawnCache",
    "ShaderCache",
    "component_crx_cache", // components the engine downloads, and downloads again
    "extensions_crx_cache",
};

bool isDownloadStore(std::string_view name)
{
    return name.ends_with("_crx_cache");
}

// Where the index lies: in the cache folder itself, or in the one folder of a cache split
// by kind (the disk cache's "Cache_Data", the code cache's "js" and "wasm").
constexpr std::string_view indexFolders[] = {"Cache_Data", "js", "wasm"};

bool holdsIndexFile(const OpenFolder& folder)
{
    OpenFolder::Status status;
    return folder.status("index", status) && !status.isFolder;
}

} // namespace

namespace ChromiumCaches {

bool isCacheName(std::string_view name)
{
    return std::find(std::begin(cacheNames), std::end(cacheNames), name) != std::end(cacheNames);
}

bool isCache(const OpenFolder& parent, std::string_view name)
{
    if (isDownloadStore(name))
        return true;
    const OpenFolder cache = parent.openSubfolder(name);
    if (!cache.isOpen())
        return false;
    if (holdsIndexFile(cache))
        return true;
    return std::any_of(std::begin(indexFolders), std::end(indexFolders), [&](std::string_view part) {
        const OpenFolder inner = cache.openSubfolder(part);
        return inner.isOpen() && holdsIndexFile(inner);
    });
}

} // namespace ChromiumCaches
