// GLib has a struct member named "signals", a word Qt defines as a macro: GLib comes first.
#include <gio/gdesktopappinfo.h>

#include "settings/ui/DesktopLinks.h"

#include "platform/desktop/AutostartEntry.h"
#include "platform/error/PlatformError.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UrlRecorder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString Name = QStringLiteral("Vantrel Brushwinder");

// A program that records how it was started: its own path and its argument count.
QString writeRecorder(const QString& folder, const QString& record)
{
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/record start");
    QFile file(program);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "#!/bin/sh\nprintf '%s\\n%s' \"$0\" \"$#\" > \"$RECORD.part\" && mv \"$RECORD.part\" "
        "\"$RECORD\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("RECORD", QFile::encodeName(record));
    return program;
}

// The arguments of the entry's Exec key as the desktop reads them: the file's string
// escapes (GKeyFile), the quoting (GLib's shell parser, which follows the same rules), then
// the field codes, of which only "%%" may appear.
QStringList execArguments(const QString& entry)
{
    GKeyFile* file = g_key_file_new();
    QStringList arguments;
    gchar* exec = nullptr;
    gchar** argv = nullptr;
    if (g_key_file_load_from_file(file, QFile::encodeName(entry).constData(), G_KEY_FILE_NONE,
                                  nullptr) &&
        (exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr)) &&
        g_shell_parse_argv(exec, nullptr, &argv, nullptr)) {
        for (gchar** argument = argv; *argument; ++argument) {
            const QString text = QString::fromUtf8(*argument);
            QString expanded;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == u'%') {
                    if (text.mid(i + 1, 1) != QStringLiteral("%"))
                        return {QStringLiteral("field code %") + text.mid(i + 1, 1)};
                    ++i;
                }
                expanded += text[i];
            }
            arguments += expanded;
        }
    }
    g_strfreev(argv);
    g_free(exec);
    g_key_file_free(file);
    return arguments;
}

// Starts the autostart entry the way a GLib desktop session does.
void launchEntry(const QString& path)
{
    GDesktopAppInfo* info =
        g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
    ASSERT_NE(info, nullptr);
    GError* error = nullptr;
    EXPECT_TRUE(g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error));
    if (error)
        g_error_free(error);
    g_object_unref(info);
}

} // namespace

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnvironment::root();
        QFile::remove(AutostartEntry::path(Name));
    }
};

TEST_F(AutostartTest, EntryLivesInTheUsersAutostartFolder)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString home = QDir::homePath();
    const struct {
        QByteArray configHome;
        QString folder;
    } cases[] = {
        {saved, QFile::decodeName(saved) + QStringLiteral("/autostart")},
        {QByteArray(), home + QStringLiteral("/.config/autostart")},
        {QByteArray("relative/config"), home + QStringLiteral("/.config/autostart")},
    };
    for (const auto& testCase : cases) {
        qputenv("XDG_CONFIG_HOME", testCase.configHome);
        EXPECT_EQ(AutostartEntry::path(Name),
                  testCase.folder + QStringLiteral("/vantrel-brushwinder.desktop"));
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(AutostartTest, OnWritesOneEntryWithTheLatestPathAndOffRemovesIt)
{
    const DesktopLinks shell;
    shell.SetAutostart(Name, QStringLiteral("/opt/first/vantrel-brushwinder"), true);
    shell.SetAutostart(Name, QStringLiteral("/opt/second/vantrel-brushwinder"), true);

    QFile entry(AutostartEntry::path(Name));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=Vantrel Brushwinder\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/second/vantrel-brushwinder\"\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("first")));
    EXPECT_EQ(QDir(AutostartEntry::folder()).entryList(QDir::Files).size(), 1);

    shell.SetAutostart(Name, QStringLiteral("/opt/second/vantrel-brushwinder"), false);
    EXPECT_FALSE(QFile::exists(AutostartEntry::path(Name)));
    EXPECT_NO_THROW(
        shell.SetAutostart(Name, QStringLiteral("/opt/second/vantrel-brushwinder"), false));
}

// Folder names that a shell, the desktop entry's quoting or its field codes would
// otherwise take apart: the desktop session must start exactly this program, without
// arguments.
TEST_F(AutostartTest, ThePathStartsExactlyAsWrittenWhateverTheFolderNames)
{
    const QStringList folders{
        QStringLiteral("with blanks"),
        QStringLiteral("quote \" back\\slash $HOME `false` 'single'"),
        QStringLiteral("100% sure %f %U %%"),
    };
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        const QString base = TestEnvironment::makeFolder(QStringLiteral("exe"));
        const QString record = base + QStringLiteral("/record");
        const QString program = writeRecorder(base + u'/' + name, record);

        DesktopLinks().SetAutostart(Name, program, true);
        EXPECT_EQ(execArguments(AutostartEntry::path(Name)), QStringList{program});

        // GLib looks for the program under its path with "%%" still in it, so it cannot
        // start an entry whose path holds "%"; the other paths start for real.
        if (name.contains(u'%'))
            continue;
        launchEntry(AutostartEntry::path(Name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), program + QStringLiteral("\n0"));
    }
}

TEST_F(AutostartTest, ARefusedWriteNamesTheEntry)
{
    // A folder where the entry should be: no one, root included, can write the file.
    QDir().mkpath(AutostartEntry::path(Name) + QStringLiteral("/in-the-way"));
    try {
        DesktopLinks().SetAutostart(Name, QStringLiteral("/opt/vantrel-brushwinder"), true);
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains(AutostartEntry::path(Name)))
            << error.message().toStdString();
    }
    QDir(AutostartEntry::path(Name)).removeRecursively();
}

TEST_F(AutostartTest, WithoutAnAutostartFolderNothingIsWrittenOrReported)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString blocked = TestEnvironment::makeFolder(QStringLiteral("config"));
    QFile file(blocked + QStringLiteral("/autostart")); // a file where the folder should be
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked));

    EXPECT_NO_THROW(DesktopLinks().SetAutostart(Name, QStringLiteral("/opt/x"), true));
    EXPECT_NO_THROW(DesktopLinks().SetAutostart(Name, QStringLiteral("/opt/x"), false));
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST(ShellOpen, HandsTheTargetToTheDesktopAndIgnoresTheOutcome)
{
    UrlRecorder recorder;
    DesktopLinks().ShellOpen(QStringLiteral("mailto:?Subject=Hello there&body=Two words"));

    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(recorder.urls[0].query(QUrl::FullyDecoded),
              QStringLiteral("Subject=Hello there&body=Two words"));

    EXPECT_NO_THROW(DesktopLinks().ShellOpen(QStringLiteral("no-such-scheme:anything")));
}
