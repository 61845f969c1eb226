/*
 * Fills a MadeUpHome with the files that common applications and a desktop leave in a home folder,
 * and states for each file whether it is Kept or Reclaimable. Paths are relative to the home, and
 * several functions take their base folders as arguments, so that one layout can be laid out in a
 * plain home, a Flatpak or a Snap. flatpak() and snap() make the surroundings and return the
 * folder to build such arguments from. fontCache() and cacheTag() are the shared pieces that other
 * functions here call. Sizes are in bytes, and names without a meaning come from home.hex() and
 * home.uuid().
 */
#include "tests/engine/scan/MadeUpApplications.h"

#include "tests/engine/scan/MadeUpChromium.h"

#include <utility>

namespace MadeUpApplications {

namespace {

// As qint64 values these make a product such as 5 * GiB a 64-bit one; an int could not hold it.
constexpr qint64 KiB = MadeUpHome::KiB;
constexpr qint64 MiB = MadeUpHome::MiB;
constexpr qint64 GiB = MadeUpHome::GiB;

} // namespace

// Lays out one profile of a Gecko application under two roots: data/profile holds what the user
// would miss, cache/profile what can be fetched or built again. Both roots come without a slash at
// the end. cacheBytes goes to the cache2 entries alone; the index, startup cache, thumbnails and
// safebrowsing lists have fixed sizes on top of it.
void gecko(MadeUpHome& home, const QByteArray& data, const QByteArray& cache,
           const QByteArray& profile, qint64 cacheBytes)
{
    // IsRelative=1 makes Path relative to the folder of profiles.ini, so it has to be the very
    // name under which the profile is written below. installs.ini repeats that name.
    home.text(Worth::Kept, data + "/profiles.ini",
              "[Profile0]\nName=default-release\nIsRelative=1\nPath=" + profile +
                  "\nDefault=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n");
    home.text(Worth::Kept, data + "/installs.ini", "[4F96D1932A9F858E]\nDefault=" + profile + '\n');
    const QByteArray kept = data + '/' + profile;
    // places.sqlite-wal is Kept with its database, since SQLite may hold committed changes there
    // that have not reached the main file yet.
    home.files(
        Worth::Kept, kept,
        {{"places.sqlite", 10 * MiB},
         {"places.sqlite-wal", 1 * MiB + 512 * KiB},
         {"favicons.sqlite", 5 * MiB},
         {"cookies.sqlite", 1 * MiB},
         {"logins.json", 9 * KiB},
         {"key4.db", 288 * KiB},
         {"cert9.db", 224 * KiB},
         {"formhistory.sqlite", 256 * KiB},
         {"permissions.sqlite", 96 * KiB},
         {"sessionstore.jsonlz4", 420 * KiB},
         {"sessionstore-backups/recovery.jsonlz4", 430 * KiB},
         {"sessionstore-backups/recovery.baklz4", 428 * KiB},
         {"extensions.json", 40 * KiB},
         {"extensions/uBlock0@raymondhill.net.xpi", 3 * MiB + 800 * KiB},
         {"storage/default/https+++www.youtube.com/ls/data.sqlite", 32 * KiB},
         {"storage/default/https+++mail.example.org/idb/3870112724rsegmnoittet-es.sqlite", 6 * MiB},
         {"storage/permanent/chrome/idb/1451318868ntouromlalnodry--epcr.sqlite", 96 * KiB},
         {"search.json.mozlz4", 12 * KiB},
         {"xulstore.json", 1 * KiB},
         {"times.json", 50},
         {"compatibility.ini", 300}});
    home.text(Worth::Kept, kept + "/prefs.js", "user_pref(\"browser.startup.page\", 3);\n");
    // Crash reports waiting to be sent: a content process's beside the profile, the
    // browser's own in its crash folder. The record of those sent is what about:crashes shows.
    const QByteArray dump = kept + "/minidumps/" + home.uuid();
    // The uuid was drawn once, into the prefix, so the dump and its .extra share one name and form
    // a pair. The report in the crash folder does the same with a uuid of its own.
    home.file(Worth::Reclaimable, dump + ".dmp", 1 * MiB + 200 * KiB);
    home.file(Worth::Reclaimable, dump + ".extra", 6 * KiB);
    const QByteArray report = data + "/Crash Reports/pending/" + home.uuid();
    home.file(Worth::Reclaimable, report + ".dmp", 2 * MiB + 300 * KiB);
    home.file(Worth::Reclaimable, report + ".extra", 7 * KiB);
    // Of the crash folder only pending/ is Reclaimable. The record of sent reports and the
    // InstallTime file beside it are Kept, so a scan that took the folder as a whole would take
    // too much.
    home.text(Worth::Kept, data + "/Crash Reports/submitted/bp-" + home.uuid() + ".txt",
              "Crash ID: bp-\n");
    home.text(Worth::Kept, data + "/Crash Reports/InstallTime20240611133000", "1718112000");

    // The cache folder bears the same name as the profile under data; only the root tells the two
    // apart.
    const QByteArray cached = cache + '/' + profile;
    home.file(Worth::Reclaimable, cached + "/cache2/index", 180 * KiB);
    // Stays empty, so there is no worth to state for it.
    home.folder(cached + "/cache2/doomed");
    home.files(Worth::Reclaimable, cached + "/cache2/entries", 300, cacheBytes,
               [&home](int) -> QByteArray { return home.hex(40, true); });
    home.files(Worth::Reclaimable, cached + "/startupCache",
               {{"scriptCache-current.bin", 9 * MiB + 512 * KiB},
                {"scriptCache-child-current.bin", 5 * MiB},
                {"startupCache.8.little", 4 * MiB}});
    home.files(Worth::Reclaimable, cached + "/thumbnails", 12, 1 * MiB + 400 * KiB,
               [&home](int) -> QByteArray { return home.hex(32) + ".png"; });
    home.files(Worth::Reclaimable, cached + "/safebrowsing",
               {{"google4/goog-phish-proto.vlpset", 1 * MiB + 200 * KiB},
                {"google4/goog-phish-proto.metadata", 100},
                {"ads-track-digest256.vlpset", 300 * KiB},
                {"ads-track-digest256.metadata", 90}});
}

// base is put straight before ".local/share/Steam" and ".steam", so it has to be empty or end in a
// slash. A folder returned by flatpak() has no such slash and needs one added. The tree mixes both
// worths closely: games, saves and settings are Kept, while fetched store pages and shader caches
// a few folders away are Reclaimable.
void steam(MadeUpHome& home, const QByteArray& base)
{
    const QByteArray root = base + ".local/share/Steam";
    // The place of a link is relative to the home like other paths here, but its target is written
    // as a full path, hence home.home() before root.
    home.link(Worth::Kept, base + ".steam/root", home.home() + root);
    home.link(Worth::Kept, base + ".steam/steam", home.home() + root);
    home.text(Worth::Kept, base + ".steam/registry.vdf", "\"Registry\"\n{\n}\n");
    home.files(Worth::Kept, root,
               {{"steam.sh", 40 * KiB},
                {"ubuntu12_32/steamclient.so", 60 * MiB},
                {"config/config.vdf", 12 * KiB},
                {"config/loginusers.vdf", 600},
                {"logs/content_log.txt", 300 * KiB},
                {"logs/stderr.txt", 40 * KiB},
                // What Steam knows of the games and packages, which it needs offline.
                {"appcache/appinfo.vdf", 90 * MiB},
                {"appcache/packageinfo.vdf", 6 * MiB}});
    // The store pages and pictures Steam fetched.
    home.files(Worth::Reclaimable, root + "/appcache/httpcache", 40, 8 * MiB,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(16); });
    const QByteArray user = root + "/userdata/112233445";
    // The thumbnails folder here is Kept in spite of its name: it belongs to the user's
    // screenshots and is not the desktop's thumbnail cache.
    home.files(Worth::Kept, user,
               {{"config/localconfig.vdf", 180 * KiB},
                {"7/remote/sharedconfig.vdf", 4 * KiB},
                {"760/remote/620/screenshots/20240530182241_1.jpg", 2 * MiB + 100 * KiB},
                {"760/remote/620/screenshots/thumbnails/20240530182241_1.jpg", 30 * KiB}});

    // A game's pieces are tied together by its number: 620 is in the manifest, the shader cache
    // and the user's save folder, and 1145360 in the manifest, compatdata and the shader cache. A
    // changed number has to change in all of them.
    const QByteArray apps = root + "/steamapps";
    home.text(Worth::Kept, apps + "/libraryfolders.vdf", "\"libraryfolders\"\n{\n}\n");
    // A native game, its saves in the folder Steam Cloud keeps, its shader cache.
    home.file(Worth::Kept, apps + "/appmanifest_620.acf", 1 * KiB);
    home.files(Worth::Kept, apps + "/common/Portal 2",
               {{"portal2.sh", 2 * KiB},
                {"portal2_linux", 120 * KiB},
                {"bin/linux32/engine.so", 11 * MiB},
                {"portal2/pak01_dir.vpk", 300 * MiB},
                {"portal2/maps/sp_a1_intro1.bsp", 21 * MiB}});
    home.files(Worth::Kept, apps + "/common/Portal 2/portal2", 6, 5 * GiB, [](int i) -> QByteArray {
        // Pads the index to three digits, so 5 gives pak01_005.vpk, beside the pak01_dir.vpk
        // written above.
        return "pak01_" + QByteArray::number(i).rightJustified(3, '0') + ".vpk";
    });
    home.files(Worth::Kept, user + "/620/remote/SAVE",
               {{"autosave.sav", 3 * MiB}, {"quick.sav", 3 * MiB + 200 * KiB}});
    const QByteArray nativeShaders = apps + "/shadercache/620";
    home.files(
        Worth::Reclaimable, nativeShaders + "/fozpipelinesv6",
        {{"steamapprun_pipeline_cache.foz", 60 * MiB}, {"steam_pipeline_cache.foz", 40 * MiB}});
    // The folder's hex name is drawn once, before the call, so all eight files share it, while the
    // callback draws a new name for each file. An odd index gives .toc and an even one .bin, four
    // of each.
    home.files(Worth::Reclaimable, nativeShaders + "/nvidiav1/GLCache/" + home.hex(32), 8, 30 * MiB,
               [&home](int i) -> QByteArray { return home.hex(16) + (i % 2 ? ".toc" : ".bin"); });

    // A Windows game run by Proton, its saves in the Windows folders Proton makes for it.
    home.file(Worth::Kept, apps + "/appmanifest_1145360.acf", 1 * KiB);
    home.file(Worth::Kept, apps + "/common/Hades/x64Vk/Hades.exe", 9 * MiB);
    home.files(Worth::Kept, apps + "/common/Hades/Content/Packages/1080p", 5, 2 * GiB,
               [](int i) -> QByteArray { return "Biome" + QByteArray::number(i) + ".pkg"; });
    const QByteArray prefix = apps + "/compatdata/1145360";
    home.text(Worth::Kept, prefix + "/version", "8.0-105\n");
    home.file(Worth::Kept, prefix + "/config_info", 900);
    // A file of 0 bytes is Kept like the rest, though its loss would not show in a sum of sizes.
    home.file(Worth::Kept, prefix + "/pfx.lock", 0);
    // The saves lie deep inside the Windows folders, so the whole prefix is Kept. That includes
    // Profile1_Temp.sav, which a rule going by names could take for a temporary file.
    home.files(
        Worth::Kept, prefix + "/pfx",
        {{"system.reg", 2 * MiB + 300 * KiB},
         {"user.reg", 90 * KiB},
         {"userdef.reg", 50 * KiB},
         {"drive_c/windows/system32/kernel32.dll", 1 * MiB},
         {"drive_c/users/steamuser/Documents/Saved Games/Hades/Profile1.sav", 600 * KiB},
         {"drive_c/users/steamuser/Documents/Saved Games/Hades/Profile1_Temp.sav", 600 * KiB}});
    // Has the same number as the prefix in compatdata but the opposite worth: the shaders and
    // videos here can be made again, the saves there cannot.
    const QByteArray protonShaders = apps + "/shadercache/1145360";
    home.files(Worth::Reclaimable, protonShaders,
               {{"DXVK_state_cache/Hades.dxvk-cache", 12 * MiB},
                {"fozpipelinesv6/steamapprun_pipeline_cache.foz", 25 * MiB}});
    // Videos Proton transcoded to formats it can play.
    home.files(Worth::Reclaimable, protonShaders + "/fozmediav1", 2, 90 * MiB,
               [&home](int) -> QByteArray { return home.hex(40) + ".foz"; });
    // Proton itself is installed beside the games in common/ and is Kept as they are.
    home.files(Worth::Kept, apps + "/common/Proton 8.0/files/lib64/wine/x86_64-windows", 5,
               400 * MiB,
               [](int i) -> QByteArray { return "module" + QByteArray::number(i) + ".dll"; });
}

// cacheHome and configHome are separate and come without a slash at the end, so the same layout
// fits a plain home (".cache" and ".config") or a Flatpak's cache and config folders. The login
// name and the settings go below configHome and are Kept.
void spotify(MadeUpHome& home, const QByteArray& cacheHome, const QByteArray& configHome,
             qint64 cacheBytes)
{
    // Nine tenths go to the music data and the web view gets what is left by subtraction, so that
    // rounding loses no byte: of 105 bytes, 105 * 9 / 10 gives 94 and the rest is 11.
    home.files(Worth::Reclaimable, cacheHome + "/spotify/Data", 160, cacheBytes * 9 / 10,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(32) + ".file"; });
    // Its window is a web view, with an engine cache of its own.
    MadeUpChromium::simpleCache(home, Worth::Reclaimable,
                                cacheHome + "/spotify/Browser/Cache/Cache_Data", 40,
                                cacheBytes - cacheBytes * 9 / 10);
    home.text(Worth::Kept, configHome + "/spotify/prefs",
              "autologin.username=\"jdoe\"\napp.autostart-configured=true\n");
    home.text(Worth::Kept, configHome + "/spotify/Users/jdoe-user/prefs",
              "ui.show_friend_feed=false\naudio.normalize_v2=true\n");
}

// Everything written here is Kept; it is a profile that tempts a rule going by names.
void libreOffice(MadeUpHome& home, const QByteArray& configHome)
{
    // uno_packages/cache is no cache to clean: it holds the extension the user installed, in a
    // folder that even ends in ".tmp_". Taking either name at its word would remove the extension.
    home.files(Worth::Kept, configHome + "/libreoffice/4/user",
               {{"registrymodifications.xcu", 310 * KiB},
                {"basic/Standard/Module1.xba", 2 * KiB},
                {"basic/Standard/script.xlb", 400},
                {"autocorr/acor_en-GB.dat", 60 * KiB},
                {"uno_packages/cache/uno_packages/lu21984pn7u.tmp_/LanguageTool-6.4.oxt", 80 * MiB},
                {"uno_packages/cache/registry/com.sun.star.comp.deployment.bundle."
                 "PackageRegistryBackend/backenddb.xml",
                 1 * KiB}});
    home.folder(configHome + "/libreoffice/4/user/backup");
}

// Makes the folders of a Flatpak application, with a small font cache and a Kept settings file,
// and returns ".var/app/<id>" without a slash at the end. Callers append "/cache", "/config" or
// "/data" to place an application's files inside.
QByteArray flatpak(MadeUpHome& home, const QByteArray& id)
{
    const QByteArray app = ".var/app/" + id;
    home.folder(app + "/cache/tmp");
    home.folder(app + "/data");
    fontCache(home, app + "/cache", 4);
    home.text(Worth::Kept, app + "/config/glib-2.0/settings/keyfile",
              "[org/gnome/desktop/interface]\ncolor-scheme='prefer-dark'\n");
    return app;
}

// revisions must not be empty, as last() needs an item, and their order matters: the last one is
// taken as the current revision. Returns "snap/<name>", without a slash at the end.
QByteArray snap(MadeUpHome& home, const QByteArray& name, const QByteArrayList& revisions)
{
    const QByteArray folder = "snap/" + name;
    for (const QByteArray& revision : revisions)
        home.text(Worth::Kept,
                  folder + '/' + revision + "/.config/ibus/bus/" + home.hex(32) + "-unix-0",
                  "IBUS_ADDRESS=unix:path=/home/jdoe/.cache/ibus/dbus-x\n");
    // The target is the bare revision, so the link is relative to its own folder: with revisions
    // 41 and 42, current points to 42 beside it.
    home.link(Worth::Kept, folder + "/current", revisions.last());
    home.folder(folder + "/common");
    return folder;
}

// Counts 60 KiB for each cache file, so 8 files come to 480 KiB; the tag's few bytes come on top.
// The tag marks the folder as a cache, and like the files in it is Reclaimable.
void fontCache(MadeUpHome& home, const QByteArray& cacheHome, int files)
{
    const QByteArray folder = cacheHome + "/fontconfig";
    cacheTag(home, Worth::Reclaimable, folder, "fontconfig");
    home.files(Worth::Reclaimable, folder, files, files * 60 * KiB,
               [&home](int) -> QByteArray { return home.hex(32) + "-le64.cache-9"; });
}

// The worth comes from the caller, since a tag shares the fate of the folder it marks.
void cacheTag(MadeUpHome& home, Worth worth, const QByteArray& folder, const QByteArray& maker)
{
    // The signature has to be the first thing in the file, as a tag is recognised by it; the lines
    // after it are only a remark naming the maker.
    home.text(worth, folder + "/CACHEDIR.TAG",
              "Signature: 8a477f597d28d172789f06886806bc55\n"
              "# This file is a cache directory tag created by " +
                  maker + ".\n");
}

// The caches a desktop session leaves directly in the home's .cache. The paths are fixed, unlike
// those of the applications above, and thumbnailBytes sets the size of the thumbnails alone.
void desktopCaches(MadeUpHome& home, qint64 thumbnailBytes)
{
    // The second number is a share in tenths: 4 + 3 + 2 + 1 makes 10, which the division below
    // relies on. With 1000 bytes the folders get 400, 300, 200 and 100, in 120, 90, 60 and 30
    // files. A new size needs the shares balanced again, or the sum no longer meets
    // thumbnailBytes.
    const std::pair<const char*, int> sizes[] = {
        {"normal", 4}, {"large", 3}, {"x-large", 2}, {"fail/gnome-thumbnail-factory", 1}};
    for (const auto& [size, share] : sizes)
        home.files(Worth::Reclaimable, ".cache/thumbnails/" + QByteArray(size), 30 * share,
                   thumbnailBytes * share / 10,
                   [&home](int) -> QByteArray { return home.hex(32) + ".png"; });
    fontCache(home, ".cache", 8);
    home.file(Worth::Reclaimable, ".cache/gstreamer-1.0/registry.x86_64.bin", 1 * MiB + 900 * KiB);
    // The %2F in these names is an escaped slash, so each is one long file name and not a path.
    // Unlike the browser's, this database is Reclaimable with its -wal file, as the whole index
    // can be built again.
    home.files(
        Worth::Reclaimable, ".cache/tracker3/files",
        {{"meta.db", 12 * MiB},
         {"meta.db-wal", 4 * MiB},
         {"meta.db-shm", 32 * KiB},
         {"http%3A%2F%2Ftracker.api.gnome.org%2Fontology%2Fv3%2Ftracker%23FileSystem.db", 2 * MiB},
         {"http%3A%2F%2Ftracker.api.gnome.org%2Fontology%2Fv3%2Ftracker%23Documents.db", 1 * MiB},
         {"locale-for-miner-apps.txt", 11},
         {"last-crawl.txt", 10}});
    home.file(Worth::Reclaimable, ".cache/mesa_shader_cache/index", 1 * MiB + 300 * KiB);
    // The callback returns a path: a folder of two hex digits, then a name of 38, so the 120 files
    // are spread over many small folders beside the index.
    home.files(Worth::Reclaimable, ".cache/mesa_shader_cache", 120, 48 * MiB,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(38); });
    home.files(
        Worth::Reclaimable, ".cache/mesa_shader_cache_db",
        {{"marker", 0}, {"part0/mesa_cache.db", 9 * MiB}, {"part0/mesa_cache.idx", 300 * KiB}});
    home.file(Worth::Reclaimable, ".cache/ibus/bus/registry", 40 * KiB);
    home.file(Worth::Reclaimable,
              ".cache/event-sound-cache.tdb." + home.hex(32) + ".x86_64-pc-linux-gnu", 20 * KiB);
    home.files(Worth::Reclaimable, ".cache/gnome-software",
               {{"odrs/ratings.json", 600 * KiB},
                {"appstream/components.xmlb", 5 * MiB},
                {"icons/3c1a7f0e5b-org.gnome.Podcasts.png", 9 * KiB}});
    // The cleaner's own cache, which it never lists.
    home.file(Worth::Kept, ".cache/vantrel-brushwinder/folder-sizes", 90 * KiB);
}

// The files of a home that belong to no single application above: shell, keys, keyrings and
// desktop settings. All of them are Kept, so a scan that lists one of them has gone wrong.
void userBasics(MadeUpHome& home)
{
    home.text(Worth::Kept, ".bashrc", "HISTSIZE=10000\nalias ll='ls -l'\n");
    home.text(Worth::Kept, ".profile", "PATH=\"$HOME/.local/bin:$PATH\"\n");
    home.text(Worth::Kept, ".bash_logout", "clear_console -q\n");
    home.file(Worth::Kept, ".bash_history", 60 * KiB);
    // known_hosts.old looks like a leftover by its name, yet it is Kept like the keys beside it.
    home.files(Worth::Kept, ".ssh",
               {{"id_ed25519", 411},
                {"id_ed25519.pub", 97},
                {"known_hosts", 2 * KiB},
                {"known_hosts.old", 1 * KiB},
                {"config", 300}});
    home.files(Worth::Kept, ".gnupg",
               {{"pubring.kbx", 24 * KiB},
                {"trustdb.gpg", 1 * KiB + 280},
                {"private-keys-v1.d/3F8E2C4D9A7B6E5F1029384756AB0C1D2E3F4A5B.key", 1 * KiB}});
    home.files(Worth::Kept, ".local/share",
               {{"keyrings/login.keyring", 3 * KiB},
                {"recently-used.xbel", 40 * KiB},
                {"gvfs-metadata/home", 16 * KiB},
                {"fonts/Inter-Regular.ttf", 300 * KiB}});
    // Plain numbers such as 633 are bytes, the same unit that the multiples of KiB come to.
    home.files(Worth::Kept, ".config",
               {{"user-dirs.dirs", 633},
                {"user-dirs.locale", 6},
                {"mimeapps.list", 1 * KiB},
                {"monitors.xml", 1 * KiB},
                {"dconf/user", 14 * KiB},
                {"gtk-3.0/bookmarks", 200},
                {"goa-1.0/accounts.conf", 400}});
}

} // namespace MadeUpApplications
