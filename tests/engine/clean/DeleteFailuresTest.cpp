/*
 * Checks the text that DeleteFailureReport builds from a list of failed rows, a function that
 * turns a row into its path, the number of entries removed and an error from recording the clean.
 * Each test passes literal failures and compares the resulting text, so no file is touched.
 * Together they fix when the text is empty, how failures are grouped, how many paths are named and
 * which closing sentence follows.
 */
#include "engine/clean/DeleteFailures.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the list's row lookup: row 3 gives /home/u/f3.tmp, so a path in the text shows
// which failure it came from.
QString path(qsizetype i)
{
    return QStringLiteral("/home/u/f%1.tmp").arg(i);
}

TEST(DeleteFailureReport, NothingToTellIsEmpty)
{
    EXPECT_EQ(DeleteFailureReport({}, path, 3, {}), QString());
    // A delete with nothing checked removes nothing and fails nothing: no report either.
    EXPECT_EQ(DeleteFailureReport({}, path, 0, {}), QString());
}

TEST(DeleteFailureReport, GroupsByReasonInTheOrderTheyCame)
{
    // Rows 1 and 3 share a reason but are not adjacent, so they must be gathered under the place
    // of the first. The other reasons cover a lower-case start, which is capitalised, a final full
    // stop, which is dropped before the count, and an empty reason.
    const QList<DeleteFailure> failures{
        {1, QStringLiteral("Permission denied")},
        {2, QStringLiteral("in use by 4711 vim")},
        {3, QStringLiteral("Permission denied")},
        {4, QStringLiteral("Trashing on system internal mounts is not supported.")},
        {5, QString()},
    };
    EXPECT_EQ(DeleteFailureReport(failures, path, 2, {}),
              QStringLiteral("5 files could not be removed.\n\n"
                             "Permission denied (2 files):\n"
                             "  /home/u/f1.tmp\n"
                             "  /home/u/f3.tmp\n\n"
                             "In use by 4711 vim (1 file):\n"
                             "  /home/u/f2.tmp\n\n"
                             "Trashing on system internal mounts is not supported (1 file):\n"
                             "  /home/u/f4.tmp\n\n"
                             "No reason given (1 file):\n"
                             "  /home/u/f5.tmp"));
}

TEST(DeleteFailureReport, NamesTenPathsAndCountsTheRest)
{
    QList<DeleteFailure> failures;
    // The limit of ten paths runs across groups: these 8 leave room for 2 of the next 4, hence
    // "and 2 more", and for none of the last group.
    for (int i = 0; i < 8; ++i)
        failures.append({i, QStringLiteral("changed since the scan")});
    for (int i = 8; i < 12; ++i)
        failures.append({i, QStringLiteral("holds a mount point")});
    failures.append({12, QStringLiteral("No such file or directory")});
    const QString text = DeleteFailureReport(failures, path, 1, {});

    EXPECT_TRUE(text.startsWith(QStringLiteral("13 files could not be removed.\n\n")));
    // Rows 0 to 9 must be named and 10 to 12 must not; a path ends at a line break or at the end
    // of the text.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(text.contains(path(i) + u'\n') || text.endsWith(path(i)), i < 10) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Changed since the scan (8 files):\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Holds a mount point (4 files):\n"
                                             "  /home/u/f8.tmp\n"
                                             "  /home/u/f9.tmp\n"
                                             "  and 2 more\n\n")));
    // A group past the tenth path is counted without a colon or a name.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nNo such file or directory (1 file)")));
}

TEST(DeleteFailureReport, SaysWhyNothingIsRecordedAndWhyRecordingFailed)
{
    const QList<DeleteFailure> one{{1, QStringLiteral("Read-only file system")}};
    // A removed count of 0 together with a failure brings the closing sentence; the same count
    // without failures gives no text at all.
    EXPECT_EQ(DeleteFailureReport(one, path, 0, {}),
              QStringLiteral("1 file could not be removed.\n\n"
                             "Read-only file system (1 file):\n"
                             "  /home/u/f1.tmp\n\n"
                             "Nothing was removed, so no clean is recorded."));

    const QString error = QStringLiteral("Cannot write /data/config.ini: No space left on device");
    // A recording error is reported even when every removal succeeded, and follows the groups when
    // some failed.
    EXPECT_EQ(DeleteFailureReport({}, path, 4, error),
              QStringLiteral("The clean could not be recorded: ") + error + u'.');
    EXPECT_EQ(DeleteFailureReport(one, path, 4, error),
              QStringLiteral("1 file could not be removed.\n\n"
                             "Read-only file system (1 file):\n"
                             "  /home/u/f1.tmp\n\n"
                             "The clean could not be recorded: ") +
                  error + u'.');
}

} // namespace
