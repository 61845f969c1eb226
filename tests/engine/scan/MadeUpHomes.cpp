/*
 * Lays out three complete homes, each by one function that writes a fixed sequence of files
 * through a MadeUpHome and marks each with its worth. The functions call shared builders for whole
 * applications, then add files of their own, often placing junk beside something kept that looks
 * much like it. build() finds the function by name in the layouts table and returns the list the
 * home recorded; names() reads the same table. The order of the calls matters, because they draw
 * random names and sizes from the home's one generator: a new draw in the middle changes the later
 * ones.
 */
#include "tests/engine/scan/MadeUpHomes.h"

#include "tests/engine/scan/MadeUpApplications.h"
#include "tests/engine/scan/MadeUpChromium.h"
#include "tests/engine/scan/MadeUpDeveloperTools.h"

#include <cstring>
#include <iterator>

namespace MadeUpHomes {

namespace {

using namespace MadeUpApplications;
using namespace MadeUpDeveloperTools;
using MadeUpChromium::browser;
using MadeUpChromium::electronApplication;
using MadeUpChromium::Engine;

// These are qint64, so sums beyond the range of int hold: 5 * GiB + 800 * MiB is 6207569920 bytes.
constexpr qint64 KiB = MadeUpHome::KiB;
constexpr qint64 MiB = MadeUpHome::MiB;
constexpr qint64 GiB = MadeUpHome::GiB;

// Photos as a phone names them.
void photos(MadeUpHome& home, const QByteArray& folder, int count)
{
    // The files average 4 MiB, so 60 photos take 240 MiB in all. The day runs from 10 to 29 and
    // then starts again, while the number after it keeps growing, so no name repeats within a
    // folder: photo 0 is IMG_20230810_101500.jpg and photo 20 is IMG_20230810_102240.jpg.
    home.files(Worth::Kept, folder, count, count * 4 * MiB, [](int i) -> QByteArray {
        return "IMG_202308" + QByteArray::number(10 + i % 20) + '_' +
               QByteArray::number(101500 + 37 * i) + ".jpg";
    });
}

// Mixes applications that keep their data in a Flatpak's own folder with others that use the usual
// folders of the home, so the same kinds of cache turn up at different depths.
void flatpakDesktop(MadeUpHome& home)
{
    userBasics(home);
    desktopCaches(home, 90 * MiB);
    gecko(home, ".mozilla/firefox", ".cache/mozilla/firefox", "k3l9x2ap.default-release",
          280 * MiB);
    steam(home, "");

    // The folder flatpak() returns is the prefix for all that the application owns, its cache and
    // config folders side by side below it.
    const QByteArray music = flatpak(home, "com.spotify.Client");
    spotify(home, music + "/cache", music + "/config", 600 * MiB);
    const QByteArray gimp = flatpak(home, "org.gimp.GIMP");
    // Brushes, scripts and palettes are the user's own work, so they are kept along with the
    // settings; only what lies in the cache folder beside them is reclaimable.
    home.files(Worth::Kept, gimp + "/config/GIMP/2.10",
               {{"gimprc", 2 * KiB},
                {"sessionrc", 6 * KiB},
                {"menurc", 30 * KiB},
                {"toolrc", 1 * KiB},
                {"brushes/Splatter.gbr", 40 * KiB},
                {"scripts/batch-resize.scm", 3 * KiB},
                {"palettes/Brand.gpl", 600}});
    home.file(Worth::Reclaimable, gimp + "/cache/babl/babl-fishes", 600 * KiB);
    home.files(Worth::Reclaimable, gimp + "/cache/thumbnails/normal", 40, 1 * MiB + 500 * KiB,
               [&home](int) -> QByteArray { return home.hex(32) + ".png"; });
    const QByteArray chromium = flatpak(home, "org.chromium.Chromium");
    browser(home, chromium + "/config/chromium", chromium + "/cache/chromium", {"Default"},
            Engine::Newer, 180 * MiB);
    libreOffice(home, flatpak(home, "org.libreoffice.LibreOffice") + "/config");

    // Evolution: local mail and the address book are the user's; what it fetched of the
    // online accounts is in its cache.
    home.file(Worth::Kept, ".config/evolution/sources/" + home.hex(40) + ".source", 2 * KiB);
    home.files(Worth::Kept, ".local/share/evolution",
               {{"addressbook/system/contacts.db", 2 * MiB},
                {"mail/local/folders.db", 300 * KiB},
                {"mail/local/cur/1717059823.M77P3104.laptop:2,S", 40 * KiB}});
    // Drawn once and held, so that the index and the messages land in the same account's folder.
    // Calling hex() in each path would give two accounts.
    const QByteArray account = ".cache/evolution/mail/" + home.hex(40);
    home.file(Worth::Reclaimable, account + "/folders.db", 3 * MiB);
    // The names run from "1000:2,S" to "1199:2,S", the Maildir spelling of a message that was
    // read. The local mail above is named in the same way but kept, so the place decides and not
    // the name.
    home.files(Worth::Reclaimable, account + "/folders/INBOX/cur", 200, 120 * MiB,
               [](int i) -> QByteArray { return QByteArray::number(1000 + i) + ":2,S"; });
    home.file(Worth::Reclaimable, ".cache/evolution/calendar/" + home.hex(40) + "/cache.db",
              1 * MiB);

    home.text(Worth::Kept, ".config/vlc/vlcrc", "[qt]\nqt-privacy-ask=0\n");
    home.file(Worth::Kept, ".local/share/vlc/ml.xspf", 3 * KiB);
    // Four artists with three albums each: number 7 becomes "Artist 2/Album 7/art.jpg".
    home.files(Worth::Reclaimable, ".cache/vlc/art/artistalbum", 12, 4 * MiB,
               [](int i) -> QByteArray {
                   return "Artist " + QByteArray::number(i / 3) + "/Album " +
                          QByteArray::number(i) + "/art.jpg";
               });

    // Minecraft: worlds, and the game data its launcher downloaded.
    home.files(Worth::Kept, ".minecraft",
               {{"launcher_profiles.json", 2 * KiB},
                {"options.txt", 5 * KiB},
                {"saves/New World/level.dat", 3 * KiB},
                {"saves/New World/region/r.0.0.mca", 9 * MiB},
                {"saves/New World/region/r.-1.0.mca", 6 * MiB},
                {"versions/1.20.4/1.20.4.jar", 23 * MiB},
                {"versions/1.20.4/1.20.4.json", 40 * KiB},
                {"logs/latest.log", 60 * KiB},
                {"screenshots/2024-05-30_18.22.41.png", 3 * MiB}});
    // The game data counts as kept although a launcher could download it again. Folder and file
    // name are drawn separately, so the two digits of the folder are not the start of the file's
    // name.
    home.files(Worth::Kept, ".minecraft/assets/objects", 80, 400 * MiB,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(40); });

    home.files(Worth::Kept, "Documents",
               {{"Taxes 2023/return.pdf", 800 * KiB},
                {"Taxes 2023/receipts.zip", 14 * MiB},
                {"Thesis/thesis.tex", 120 * KiB},
                {"Thesis/thesis.bib", 30 * KiB},
                {"Thesis/thesis.pdf", 2 * MiB},
                {"Thesis/figures/results.pdf", 300 * KiB},
                {"budget.ods", 40 * KiB}});
    // Left behind: an editor's backup, a save that was cut short.
    home.file(Worth::Reclaimable, "Documents/Thesis/thesis.tex~", 119 * KiB);
    // GLib writes a file under such a name first and renames it when the save is complete, so one
    // that remains holds an unfinished save.
    home.file(Worth::Reclaimable, "Documents/.goutputstream-QX3M2Z", 12 * KiB);
    photos(home, "Pictures/Camera", 60);
    // The "0" is fixed, so the names keep two digits only up to nine tracks: "01 Track.flac" to
    // "09 Track.flac".
    home.files(Worth::Kept, "Music/Nina Simone/Pastel Blues", 9, 290 * MiB,
               [](int i) -> QByteArray { return "0" + QByteArray::number(i + 1) + " Track.flac"; });
    home.files(Worth::Kept, "Downloads",
               {{"debian-12.5.0-amd64-netinst.iso", 658 * MiB}, {"invoice-0612.pdf", 90 * KiB}});
    // The ending marks a download that did not finish; the complete downloads in the same folder
    // are kept.
    home.file(Worth::Reclaimable, "Downloads/Sintel.2010.1080p.mkv.part", 120 * MiB);
    // What the user deleted stays in the trash until the user empties it.
    home.file(Worth::Kept, ".local/share/Trash/files/old-draft.odt", 60 * KiB);
    // The record belongs to the deleted file by name, "old-draft.odt" plus ".trashinfo", so both
    // are kept together.
    home.text(Worth::Kept, ".local/share/Trash/info/old-draft.odt.trashinfo",
              "[Trash Info]\nPath=/home/jdoe/Documents/old-draft.odt\n"
              "DeletionDate=2024-05-02T10:11:12\n");
}

// Puts caches of many tools beside source code, settings and notes that resemble them in name or
// place, so that taking too much shows as clearly as taking too little.
void developer(MadeUpHome& home)
{
    userBasics(home);
    desktopCaches(home, 30 * MiB);
    home.text(Worth::Kept, ".gitconfig", "[user]\n\tname = Jo Doe\n\temail = jo@example.org\n");

    // Two profiles share one settings folder and one cache folder, so a scan has to find the
    // caches of each profile and not just those of "Default".
    browser(home, ".config/google-chrome", ".cache/google-chrome", {"Default", "Profile 1"},
            Engine::Newer, 420 * MiB);
    browser(home, ".config/BraveSoftware/Brave-Browser", ".cache/BraveSoftware/Brave-Browser",
            {"Default"}, Engine::Newer, 160 * MiB);

    const QByteArray code = ".config/Code";
    electronApplication(home, code, Engine::Newer, 90 * MiB);
    // These go into the folder that electronApplication() has just filled. The names must differ
    // from those it wrote, or the file would be recorded twice. The logs and the editor's local
    // history are kept too.
    home.files(Worth::Kept, code,
               {{"machineid", 36},
                {"languagepacks.json", 2},
                {"User/settings.json", 2 * KiB},
                {"User/keybindings.json", 600},
                {"User/snippets/rust.json", 1 * KiB},
                {"User/globalStorage/storage.json", 40 * KiB},
                {"User/globalStorage/state.vscdb", 3 * MiB},
                {"User/workspaceStorage/4f1c2b9e8d7a6f5e4d3c2b1a0f9e8d7c/workspace.json", 60},
                {"User/workspaceStorage/4f1c2b9e8d7a6f5e4d3c2b1a0f9e8d7c/state.vscdb", 200 * KiB},
                {"User/History/-5e2d1f3a/entries.json", 400},
                {"User/History/-5e2d1f3a/Xa1b.rs", 11 * KiB},
                {"logs/20240611T091312/main.log", 40 * KiB},
                {"logs/20240611T091312/window1/renderer.log", 90 * KiB}});
    // Its own caches: compiled code per version, extension packages, profile listings.
    for (int version = 0; version < 2; ++version)
        home.files(Worth::Reclaimable, code + "/CachedData/" + home.hex(40), 30, 34 * MiB,
                   [&home](int) -> QByteArray { return home.hex(32) + ".code"; });
    // The downloaded package of an extension can go, while the installed extension of the same
    // name and version under .vscode below must stay.
    home.files(Worth::Reclaimable, code + "/CachedExtensionVSIXs",
               {{"rust-lang.rust-analyzer-0.3.1983-linux-x64", 40 * MiB},
                {"ms-python.python-2024.8.1", 9 * MiB}});
    home.file(Worth::Reclaimable,
              code + "/CachedProfilesData/__default__profile__/extensions.builtin.cache",
              1 * MiB + 500 * KiB);
    home.files(
        Worth::Kept, ".vscode",
        {{"argv.json", 700},
         {"extensions/extensions.json", 9 * KiB},
         {"extensions/rust-lang.rust-analyzer-0.3.1983-linux-x64/package.json", 200 * KiB},
         {"extensions/rust-lang.rust-analyzer-0.3.1983-linux-x64/server/rust-analyzer", 45 * MiB}});

    electronApplication(home, ".config/discord", Engine::Older, 220 * MiB);
    // The modules are program code that the application needs in order to run, so they are kept
    // although they lie in its settings folder and are large.
    home.files(Worth::Kept, ".config/discord",
               {{"settings.json", 300},
                {"0.0.58/modules/installed.json", 1 * KiB},
                {"0.0.58/modules/discord_desktop_core-1/discord_desktop_core/core.asar", 8 * MiB},
                {"0.0.58/modules/discord_voice-1/discord_voice/discord_voice.node", 50 * MiB}});
    electronApplication(home, ".config/Slack", Engine::Older, 160 * MiB);
    home.files(Worth::Kept, ".config/Slack",
               {{"storage/root-state.json", 90 * KiB},
                {"local-settings.json", 1 * KiB},
                {"logs/browser.log", 1 * MiB}});
    electronApplication(home, ".config/obsidian", Engine::Newer, 25 * MiB);
    home.files(Worth::Kept, ".config/obsidian",
               {{"obsidian.json", 200}, {"obsidian-1.6.3.asar", 12 * MiB}});
    // The .obsidian folder inside the notes holds the settings and plugins for them, so it is kept
    // like the notes, unlike the engine's caches under .config/obsidian.
    home.files(Worth::Kept, "Documents/Notes",
               {{".obsidian/app.json", 300},
                {".obsidian/workspace.json", 6 * KiB},
                {".obsidian/plugins/dataview/main.js", 2 * MiB},
                {"Inbox.md", 3 * KiB},
                {"Projects/Tally.md", 9 * KiB}});

    toolchains(home);
    jetBrainsIde(home);
    downloadedModels(home);
    // Each project gets its own folder below src, so their build output and caches cannot mix.
    rustProject(home, "src/tally");
    pythonProject(home, "src/ledger");
    nodeProject(home, "src/storefront");
    backupToolProject(home, "src/keepsafe");
    cacheReaderProject(home, "src/chrome-cache-reader");
    javaProject(home, "src/inventory");
    home.file(Worth::Kept, "src/tally/NOTES.md", 4 * KiB);
    // An editor's backup with the same size as the kept file above; only the "~" at the end tells
    // the two apart.
    home.file(Worth::Reclaimable, "src/tally/NOTES.md~", 4 * KiB);

    home.files(Worth::Kept, "Documents",
               {{"cv.pdf", 200 * KiB}, {"Payslips/2024-05.pdf", 90 * KiB}});
    home.file(Worth::Kept, "Downloads/rustup-init.sh", 30 * KiB);
    // Chrome's name for a download still under way or broken off.
    home.file(Worth::Reclaimable, "Downloads/node-v20.14.0-linux-x64.tar.xz.crdownload", 9 * MiB);
}

// Snaps hold data in two places, a "common" folder shared by all revisions and one folder for each
// revision. Both are used here, so a scan has to know the two layouts.
void snapDesktop(MadeUpHome& home)
{
    userBasics(home);
    desktopCaches(home, 60 * MiB);
    // An empty file is reclaimable as well: it frees no bytes but still counts as an entry.
    home.file(Worth::Reclaimable, ".cache/motd.legal-displayed", 0);
    home.file(Worth::Reclaimable, ".cache/update-manager-core/meta-release-lts", 6 * KiB);

    const QByteArray firefox = snap(home, "firefox", {"4259", "4336"});
    gecko(home, firefox + "/common/.mozilla/firefox", firefox + "/common/.cache/mozilla/firefox",
          "h2ks8vqa.default", 320 * MiB);
    const QByteArray chromium = snap(home, "chromium", {"2881"});
    browser(home, chromium + "/common/chromium", chromium + "/common/.cache/chromium", {"Default"},
            Engine::Newer, 240 * MiB);
    // Thunderbird keeps the mail it fetched in its profile, for reading offline.
    const QByteArray thunderbird = snap(home, "thunderbird", {"489"});
    const QByteArray mail = thunderbird + "/common/.thunderbird";
    gecko(home, mail, thunderbird + "/common/.cache/thunderbird", "x8f3k2lq.default", 60 * MiB);
    // The profile name has to match the one given to gecko() above, or the mail would lie in a
    // folder of its own outside the profile. The mail is by far the largest part here, and it is
    // kept.
    home.files(Worth::Kept, mail + "/x8f3k2lq.default",
               {{"ImapMail/imap.example.org/INBOX", 900 * MiB},
                {"ImapMail/imap.example.org/INBOX.msf", 3 * MiB},
                {"Mail/Local Folders/Archives", 300 * MiB},
                {"abook.sqlite", 1 * MiB},
                {"global-messages-db.sqlite", 40 * MiB}});
    // A strictly confined Electron application keeps its data in the snap's revision.
    const QByteArray discord = snap(home, "discord", {"179", "180"});
    // The revision in the path has to be one of those given to snap(), here the later of the two.
    // The same goes for "76" in Spotify's path below.
    electronApplication(home, discord + "/180/.config/discord", Engine::Older, 180 * MiB);
    home.text(Worth::Kept, discord + "/180/.config/discord/settings.json", "{}");
    const QByteArray music = snap(home, "spotify", {"76"});
    spotify(home, music + "/common/.cache", music + "/76/.config", 500 * MiB);
    const QByteArray games = snap(home, "steam", {"189"});
    // The prefix ends in "/" because it goes straight before the paths; the Flatpak desktop passes
    // an empty one for a Steam that lies in the home itself.
    steam(home, games + "/common/");
    home.files(Worth::Reclaimable, games + "/common/.cache/mesa_shader_cache", 40, 30 * MiB,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(38); });
    // Saved games. The ".bak1" copy and the log look like leftovers but are kept with the rest.
    home.files(Worth::Kept, games + "/common/.config/unity3d/Team Cherry/Hollow Knight",
               {{"user1.dat", 300 * KiB},
                {"user1.dat.bak1", 300 * KiB},
                {"shared.dat", 10 * KiB},
                {"Player.log", 90 * KiB}});

    // Signal: the messages, their pictures and the key to them beside the engine's caches.
    const QByteArray signal = ".config/Signal";
    electronApplication(home, signal, Engine::Newer, 40 * MiB);
    // The key is 64 hexadecimal digits, which is 32 bytes. The messages cannot be read without it,
    // so losing this small file would cost as much as losing the database.
    home.text(Worth::Kept, signal + "/config.json", "{\"key\":\"" + home.hex(64) + "\"}");
    home.files(Worth::Kept, signal,
               {{"sql/db.sqlite", 180 * MiB},
                {"ephemeral.json", 2 * KiB},
                {"logs/main.log", 2 * MiB},
                {"logs/app.log", 1 * MiB}});
    home.files(Worth::Kept, signal + "/attachments.noindex", 80, 600 * MiB,
               [&home](int) -> QByteArray { return home.hex(2) + '/' + home.hex(64); });
    home.files(Worth::Kept, signal + "/stickers.noindex", 10, 3 * MiB,
               [&home](int) -> QByteArray { return home.hex(16) + '/' + home.hex(2); });
    libreOffice(home, ".config");

    home.files(Worth::Kept, "Documents",
               {{"Letters/landlord.odt", 30 * KiB},
                {"budget.ods", 60 * KiB},
                // LibreOffice's mark that the sheet is open elsewhere.
                {".~lock.budget.ods#", 90}});
    photos(home, "Pictures/Camera", 40);
    // The numbering starts again at 0, so the first names equal those in Pictures/Camera; only the
    // folder keeps the paths apart.
    photos(home, "Pictures/Holiday 2019", 20);
    // Copied from other systems' drives.
    home.file(Worth::Reclaimable, "Pictures/Holiday 2019/Thumbs.db", 700 * KiB);
    // Folder data that Windows and macOS write for their own file managers, lying among photos
    // that are kept.
    home.file(Worth::Reclaimable, "Pictures/Holiday 2019/.DS_Store", 12 * KiB);
    home.file(Worth::Kept, "Videos/Kids/birthday.mp4", 1 * GiB + 200 * MiB);
    home.file(Worth::Kept, "Downloads/ubuntu-24.04-desktop-amd64.iso", 5 * GiB + 800 * MiB);
}

// Ties the name a test asks for to the function that lays out that home.
struct Layout {
    const char* name;
    void (*layOut)(MadeUpHome&);
};

// The position in this table sets the seed, so a new home belongs at the end. Inserted earlier, it
// would change the random names and sizes of the homes after it.
constexpr Layout layouts[] = {
    {"FlatpakDesktop", flatpakDesktop},
    {"Developer", developer},
    {"SnapDesktop", snapDesktop},
};

} // namespace

const std::vector<const char*>& names()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // pointers are those of the string literals in the table.
    static const std::vector<const char*> all = [] {
        std::vector<const char*> list;
        for (const Layout& layout : layouts)
            list.push_back(layout.name);
        return list;
    }();
    return all;
}

QList<HomeFile> build(const char* name, const QByteArray& folder)
{
    // The comparison is exact and minds upper and lower case. A name that is not in the table
    // gives an empty list, and no folder is made.
    for (quint32 i = 0; i < std::size(layouts); ++i) {
        if (std::strcmp(layouts[i].name, name) != 0)
            continue;
        // Seeds count from 1: "FlatpakDesktop" gets 1, "Developer" 2 and "SnapDesktop" 3. The same
        // name therefore gives the same home at each run.
        MadeUpHome home(folder, i + 1);
        layouts[i].layOut(home);
        // The list is returned by value because `home` ends here; the files it wrote stay on disk
        // for the caller.
        return home.files();
    }
    return {};
}

} // namespace MadeUpHomes
