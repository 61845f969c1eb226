#pragma once

#include "tests/engine/scan/MadeUpHome.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

// Applications built on the Chromium engine, laid out as the engine lays out their files:
// browsers of the Chromium family and Electron applications, wherever a packaging puts them.
// Paths are below the home.
namespace MadeUpChromium {

// The engine's age decides the names of the GPU caches it keeps beside a profile.
enum class Engine {
    Older, // DawnCache
    Newer, // DawnGraphiteCache and DawnWebGPUCache, and GraphiteDawnCache beside the profiles
};

// A browser with its data and `profiles` in `config` (".config/google-chrome") and their disk
// caches, `cacheBytes` in all, in `cache` (".cache/google-chrome").
void browser(MadeUpHome& home, const QByteArray& config, const QByteArray& cache,
             const QByteArrayList& profiles, Engine engine, qint64 cacheBytes);

// An Electron application whose data folder `config` (".config/discord") is its only
// profile, its disk caches of `cacheBytes` inside it, as Electron keeps them.
void electronApplication(MadeUpHome& home, const QByteArray& config, Engine engine,
                         qint64 cacheBytes);

// Chromium's older cache format, kept by the GPU and shader caches: an index, four block
// files and `largeEntries` files of their own, of `bytes` in all.
void blockFileCache(MadeUpHome& home, Worth worth, const QByteArray& folder, int largeEntries,
                    qint64 bytes);
// Chromium's cache format of a file for each entry (Cache_Data, Code Cache, and the Cache
// Storage of a web site, which is the site's data): `entries` files of `bytes` in all.
void simpleCache(MadeUpHome& home, Worth worth, const QByteArray& folder, int entries,
                 qint64 bytes);

} // namespace MadeUpChromium
