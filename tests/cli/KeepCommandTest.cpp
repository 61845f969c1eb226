// brushwinder keep: the keep-list from the command line, by exact path bytes.
#include "tests/cli/CliFixture.h"
#include "tests/support/FixtureEntries.h"

#include <QDir>
#include <QFile>

// Paths given relative to the current folder, one not UTF-8, one not there yet, one that
// begins with "-", are kept absolute as their bytes; the list shows them as scan does.
TEST_F(CliTest, KeepAddsListsAndRemovesPathsByTheirBytes)
{
    const QByteArray notUtf8 = "caf\xe9.tmp";
    makeFile(notUtf8);
    // The folder as the program finds itself in it, its links resolved.
    const QByteArray here =
        QFile::encodeName(QDir(QFile::decodeName(m_tree)).canonicalPath()) + '/';
    const QString keepList = dataFile(QStringLiteral("keeplist"));

    const Run add = runInFolder(m_tree, {"keep", "./" + notUtf8, "sub/../later/", "--", "-dash"});
    ASSERT_EQ(add.exitCode, 0) << add.err.constData();
    EXPECT_EQ(add.out, "Kept 3 paths.\n");
    const QByteArray kept = here + notUtf8 + '\0' + here + "later" + '\0' + here + "-dash" + '\0';
    EXPECT_EQ(FixtureEntries::readFile(keepList), kept);

    const Run again = runInFolder(m_tree, {"keep", notUtf8, here + "new"});
    ASSERT_EQ(again.exitCode, 0) << again.err.constData();
    EXPECT_EQ(again.out, "Kept 1 path; 1 was kept already.\n");

    const Run text = run({QStringLiteral("keep"), QStringLiteral("--list")});
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    EXPECT_EQ(text.out,
              here + "caf\\xe9.tmp\n" + here + "later\n" + here + "-dash\n" + here + "new\n");
    const Run exact = run({QStringLiteral("keep"), QStringLiteral("--list"), QStringLiteral("-0")});
    ASSERT_EQ(exact.exitCode, 0) << exact.err.constData();
    EXPECT_EQ(exact.out, kept + here + "new" + '\0');

    // A link is kept as the link, and the user is told so.
    ASSERT_TRUE(FixtureEntries::makeLink(here + notUtf8, here + "link"));
    const Run link = runInFolder(m_tree, {"keep", "link"});
    ASSERT_EQ(link.exitCode, 0) << link.err.constData();
    EXPECT_EQ(link.out, here + "link is a symbolic link: the link is kept, not what it points to.\n"
                                "Kept 1 path.\n");
    ASSERT_EQ(run({QStringLiteral("keep"), QStringLiteral("--remove"),
                   QFile::decodeName(here + "link")})
                  .exitCode,
              0);

    const Run remove = runInFolder(m_tree, {"keep", "--remove", notUtf8, "later", "/not/kept"});
    ASSERT_EQ(remove.exitCode, 0) << remove.err.constData();
    EXPECT_EQ(remove.out, "Took 2 paths off the keep-list; 1 was not on it.\n");
    EXPECT_EQ(FixtureEntries::readFile(keepList), here + "-dash" + '\0' + here + "new" + '\0');
}

// A keep-list that cannot be written is named, with the exit code of a data file refused.
TEST_F(CliTest, KeepThatCannotWriteTheListEndsWithExitCodeTwo)
{
    const QString keepList = dataFile(QStringLiteral("keeplist"));
    ASSERT_TRUE(QDir().mkpath(keepList));
    const Run result = run({QStringLiteral("keep"), QStringLiteral("/srv/a")});
    QDir(keepList).removeRecursively();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QFile::encodeName(keepList))) << result.err.constData();
    EXPECT_TRUE(result.out.isEmpty()) << result.out.constData();
}
