// The junk-file types the application comes with, on a small home as a user has it.
#include "tests/cli/CliFixture.h"

#include <QFile>

#include <algorithm>

TEST_F(CliTest, TheShippedTypesFindTheCachesOfAHomeAndLeaveWhatTheUserKeeps)
{
    QFile::remove(dataFile(QStringLiteral("scandisk")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRUSHWINDER_DEFAULT_SCANDISK),
                            dataFile(QStringLiteral("scandisk"))));
    // Kept: documents and their Vim undo history, a database export, photos, a key, the
    // browsers' profiles.
    for (const char* path :
         {"home/Documents/thesis.tex", "home/Documents/.thesis.tex.un~",
          "home/Documents/db-export.dmp", "home/Pictures/photo.jpg", "home/.ssh/id_ed25519",
          "home/.mozilla/firefox/ab.default-release/cookies.sqlite",
          "home/.config/chromium/Default/Cookies"})
        makeFile(path, "kept");
    // Junk: an editor backup, and the caches.
    const QByteArray home = m_tree + "home/";
    const QByteArray cache = home + ".cache/";
    makeFile("home/Documents/thesis.tex~", "old");
    makeFile("home/.cache/thumbnails/normal/0a1b.png", "png");
    makeFile("home/.cache/mozilla/firefox/ab.default-release/cache2/entries/0A1B", "entry");
    makeFile("home/.cache/chromium/Default/Cache/Cache_Data/f_000001", "cached");
    makeFile("home/.cache/chromium/Default/Code Cache/js/index", "js");
    makeFile("home/.cache/pip/http/a/b", "wheel");
    makeFile("home/.npm/_cacache/content-v2/sha512", "npm");
    makeFile("home/.cache/mesa_shader_cache/index", "shader");
    // What else a cache folder holds is listed by the cache homes, beside what the more exact
    // types list.
    makeFile("home/.cache/mozilla/firefox/ab.default-release/startupCache/startup.lz4", "lz4");
    // A matching folder: one row with all it holds.
    makeFile("home/Projects/site/.tmp/build/bundle.js", QByteArray(450 * 1024, 'x'));
    for (const char* folder : {"var", "opt", "tmp"})
        makeFile(QByteArray(folder) + "/readme");
    m_environment.insert(QStringLiteral("HOME"), QFile::decodeName(home.chopped(1)));
    m_unsetVariables += QStringLiteral("XDG_CACHE_HOME");
    m_environment.insert(QStringLiteral("SystemRoot"), QFile::decodeName(m_tree + "var"));
    m_environment.insert(QStringLiteral("ProgramFiles"), QFile::decodeName(m_tree + "opt"));
    m_environment.insert(QStringLiteral("temp"), QFile::decodeName(m_tree + "tmp"));

    const Run scan = run({QStringLiteral("scan"), QStringLiteral("-0")});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.constData();
    QList<QByteArray> listed;
    for (const QByteArray& record : scan.out.split('\0')) {
        if (record.isEmpty())
            continue;
        const QList<QByteArray> fields = record.split('\t');
        ASSERT_EQ(fields.size(), 5) << record.constData();
        listed += fields[2] + ' ' + fields[4];
        if (fields[4].endsWith("/.tmp")) {
            EXPECT_EQ(fields[0], QByteArray::number(450 * 1024));
        }
    }
    std::sort(listed.begin(), listed.end());
    QList<QByteArray> expected{
        "file " + home + "Documents/thesis.tex~",
        "folder " + cache + "thumbnails/normal",
        "folder " + cache + "mozilla/firefox/ab.default-release/cache2/entries",
        "folder " + cache + "chromium/Default/Cache/Cache_Data",
        "folder " + cache + "chromium/Default/Code Cache/js",
        "folder " + cache + "pip/http",
        "folder " + home + ".npm/_cacache/content-v2",
        "file " + cache + "mesa_shader_cache/index",
        "folder " + cache + "mozilla/firefox/ab.default-release/startupCache",
        "folder " + home + "Projects/site/.tmp",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected) << QByteArray(scan.out).replace('\0', '\n').constData();
}
