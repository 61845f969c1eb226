#include "tests/engine/scan/MadeUpChromium.h"

#include "tests/engine/scan/MadeUpHome.h"

#include <utility>

namespace MadeUpChromium {

namespace {

constexpr qint64 KiB = MadeUpHome::KiB;
constexpr qint64 MiB = MadeUpHome::MiB;

// A LevelDB database, as Local Storage, Session Storage and IndexedDB keep a site's data.
void levelDb(MadeUpHome& home, const QByteArray& folder, qint64 bytes)
{
    home.text(Worth::Kept, folder + "/CURRENT", "MANIFEST-000001\n");
    home.file(Worth::Kept, folder + "/LOCK", 0);
    home.file(Worth::Kept, folder + "/LOG", 312);
    home.file(Worth::Kept, folder + "/LOG.old", 298);
    home.file(Worth::Kept, folder + "/MANIFEST-000001", 1 * KiB);
    home.file(Worth::Kept, folder + "/000003.log", bytes / 4);
    home.files(Worth::Kept, folder, 3, bytes - bytes / 4, [](int i) -> QByteArray {
        return QByteArray::number(5 + 2 * i).rightJustified(6, '0') + ".ldb";
    });
}

// The GPU caches the engine keeps beside a profile.
void gpuCaches(MadeUpHome& home, const QByteArray& profile, Engine engine)
{
    blockFileCache(home, Worth::Reclaimable, profile + "/GPUCache", 2, 1 * MiB + 200 * KiB);
    if (engine == Engine::Older) {
        blockFileCache(home, Worth::Reclaimable, profile + "/DawnCache", 0, 0);
    } else {
        blockFileCache(home, Worth::Reclaimable, profile + "/DawnGraphiteCache", 0, 0);
        blockFileCache(home, Worth::Reclaimable, profile + "/DawnWebGPUCache", 0, 0);
    }
}

// The disk cache and the compiled script caches of a profile.
void diskCaches(MadeUpHome& home, const QByteArray& profile, qint64 bytes)
{
    simpleCache(home, Worth::Reclaimable, profile + "/Cache/Cache_Data", 140, bytes * 3 / 4);
    simpleCache(home, Worth::Reclaimable, profile + "/Code Cache/js", 60, bytes / 5);
    simpleCache(home, Worth::Reclaimable, profile + "/Code Cache/wasm", 4,
                bytes - bytes * 3 / 4 - bytes / 5);
}

// Crashpad's database of crash reports: the reports waiting to be sent and those sent are
// junk; its settings (the client's identity, whether to send) are not.
void crashReports(MadeUpHome& home, const QByteArray& folder, int pending, int completed)
{
    home.file(Worth::Kept, folder + "/settings.dat", 40);
    home.folder(folder + "/new");
    home.folder(folder + "/attachments");
    const std::pair<const char*, int> states[] = {{"/pending/", pending},
                                                  {"/completed/", completed}};
    for (const auto& [state, count] : states) {
        for (int i = 0; i < count; ++i) {
            const QByteArray report = folder + state + home.uuid();
            home.file(Worth::Reclaimable, report + ".dmp", 380 * KiB + i * 911 * KiB);
            home.file(Worth::Reclaimable, report + ".meta", 1 * KiB + 17);
        }
    }
}

// What a profile keeps of its user and of the web sites visited: never a cache, whatever
// its folders are called (the Cache Storage and script cache of a service worker are the
// site's own data, which it reads offline).
void profileData(MadeUpHome& home, const QByteArray& profile, bool browser)
{
    home.text(
        Worth::Kept, profile + "/Preferences",
        R"({"browser":{"window_placement":{"maximized":true}},"profile":{"name":"Person 1"}})");
    home.file(Worth::Kept, profile + "/Network/Cookies", 384 * KiB);
    home.file(Worth::Kept, profile + "/Network/Cookies-journal", 0);
    home.file(Worth::Kept, profile + "/Network/TransportSecurity", 12 * KiB);
    home.file(Worth::Kept, profile + "/Network/Network Persistent State", 3 * KiB);
    levelDb(home, profile + "/Local Storage/leveldb", 2 * MiB);
    levelDb(home, profile + "/Session Storage", 40 * KiB);
    levelDb(home, profile + "/IndexedDB/https_app.example.com_0.indexeddb.leveldb", 6 * MiB);
    levelDb(home, profile + "/Service Worker/Database", 60 * KiB);
    simpleCache(home, Worth::Kept, profile + "/Service Worker/ScriptCache", 12, 900 * KiB);
    const QByteArray storage = profile + "/Service Worker/CacheStorage/" + home.hex(40);
    home.file(Worth::Kept, storage + "/index.txt", 412);
    simpleCache(home, Worth::Kept, storage + '/' + home.uuid(), 50, 14 * MiB);
    if (!browser)
        return;
    home.text(Worth::Kept, profile + "/Secure Preferences", R"({"protection":{"macs":{}}})");
    home.file(Worth::Kept, profile + "/History", 7 * MiB);
    home.file(Worth::Kept, profile + "/History-journal", 0);
    home.file(Worth::Kept, profile + "/Login Data", 56 * KiB);
    home.file(Worth::Kept, profile + "/Login Data-journal", 0);
    home.file(Worth::Kept, profile + "/Login Data For Account", 40 * KiB);
    home.file(Worth::Kept, profile + "/Web Data", 180 * KiB);
    home.file(Worth::Kept, profile + "/Bookmarks", 23 * KiB);
    home.file(Worth::Kept, profile + "/Favicons", 2 * MiB);
    home.file(Worth::Kept, profile + "/Top Sites", 20 * KiB);
    home.file(Worth::Kept, profile + "/Shortcuts", 100 * KiB);
    home.file(Worth::Kept, profile + "/Visited Links", 128 * KiB);
    home.file(Worth::Kept, profile + "/Sessions/Session_13359741206458211", 310 * KiB);
    home.file(Worth::Kept, profile + "/Sessions/Tabs_13359741207122456", 9 * KiB);
    // A password manager: its extension and the vault it keeps in its settings.
    const QByteArray extension = "nngceckbapebfimnlniiiahkandclblb";
    home.text(Worth::Kept, profile + "/Extensions/" + extension + "/2024.6.2_0/manifest.json",
              R"({"manifest_version":3,"name":"Password manager"})");
    home.file(Worth::Kept, profile + "/Extensions/" + extension + "/2024.6.2_0/background.js",
              3 * MiB);
    levelDb(home, profile + "/Local Extension Settings/" + extension, 1 * MiB);
    levelDb(home, profile + "/Extension State", 30 * KiB);
    // An extension's own storage partition has a GPU cache of its own.
    blockFileCache(home, Worth::Reclaimable,
                   profile + "/Storage/ext/" + extension + "/def/GPUCache", 0, 0);
}

} // namespace

void blockFileCache(MadeUpHome& home, Worth worth, const QByteArray& folder, int largeEntries,
                    qint64 bytes)
{
    home.file(worth, folder + "/index", 262512);
    home.file(worth, folder + "/data_0", 45056);
    home.file(worth, folder + "/data_1", 270336);
    home.file(worth, folder + "/data_2", 8192);
    home.file(worth, folder + "/data_3", 8192);
    home.files(worth, folder, largeEntries, bytes, [](int i) -> QByteArray {
        return "f_" + QByteArray::number(i + 1, 16).rightJustified(6, '0');
    });
}

void simpleCache(MadeUpHome& home, Worth worth, const QByteArray& folder, int entries, qint64 bytes)
{
    home.file(worth, folder + "/index", 24);
    home.file(worth, folder + "/index-dir/the-real-index", 40 + 40 * entries);
    // Most entries are one stream file; a media entry keeps its ranges in a sparse one.
    home.files(worth, folder, entries, bytes,
               [&home](int i) -> QByteArray { return home.hex(16) + (i % 9 == 8 ? "_s" : "_0"); });
}

void browser(MadeUpHome& home, const QByteArray& config, const QByteArray& cache,
             const QByteArrayList& profiles, Engine engine, qint64 cacheBytes)
{
    home.text(Worth::Kept, config + "/Local State",
              R"({"profile":{"info_cache":{"Default":{"name":"Person 1"}}}})");
    home.file(Worth::Kept, config + "/First Run", 0);
    home.text(Worth::Kept, config + "/Last Version", "126.0.6478.114");
    blockFileCache(home, Worth::Reclaimable, config + "/GrShaderCache", 3, 2 * MiB + 300 * KiB);
    blockFileCache(home, Worth::Reclaimable, config + "/ShaderCache", 0, 0);
    if (engine == Engine::Newer)
        blockFileCache(home, Worth::Reclaimable, config + "/GraphiteDawnCache", 0, 0);
    crashReports(home, config + "/Crash Reports", 2, 1);
    // Components the updater fetched, kept to patch the next version from.
    home.files(Worth::Reclaimable, config + "/component_crx_cache", 3, 3 * MiB + 100 * KiB,
               [&home](int) -> QByteArray { return home.hex(40); });
    for (const QByteArray& profile : profiles) {
        profileData(home, config + '/' + profile, true);
        gpuCaches(home, config + '/' + profile, engine);
        diskCaches(home, cache + '/' + profile, cacheBytes / profiles.size());
    }
}

void electronApplication(MadeUpHome& home, const QByteArray& config, Engine engine,
                         qint64 cacheBytes)
{
    profileData(home, config, false);
    gpuCaches(home, config, engine);
    diskCaches(home, config, cacheBytes);
    crashReports(home, config + "/Crashpad", 1, 1);
}

} // namespace MadeUpChromium
