// The window beside command-line cleans (the scheduled one, say) that record in the same
// data folder: it shows what they recorded and its Exit keeps their history rows.
#include "tests/app/AppFixture.h"

#include "platform/models/CheckableListModel.h"
#include "platform/text/TextLines.h"
#include "settings/ui/OptionsDialog.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

class SharedRecordsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The command line's data folder is its own folder: a copy of it in the window's.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(BRUSHWINDER_CLI), dataFile(QStringLiteral("brushwinder"))));
        m_tree = TestEnvironment::makeFolder(QStringLiteral("tree"));
    }

    // A command-line clean of one junk file; returns the history row it recorded.
    QString cleanFromTheCommandLine()
    {
        QFile junk(m_tree + QStringLiteral("/junk.tmp"));
        EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("x");
        junk.close();
        const QStringList before = savedHistory();
        QProcess clean;
        clean.setStandardInputFile(QProcess::nullDevice());
        clean.start(dataFile(QStringLiteral("brushwinder")),
                    {QStringLiteral("clean"), QStringLiteral("--yes"),
                     QStringLiteral("--permanent"), QStringLiteral("--deep"), m_tree});
        EXPECT_TRUE(clean.waitForFinished(60000));
        EXPECT_EQ(clean.exitCode(), 0) << clean.readAllStandardError().constData();
        const QStringList after = savedHistory();
        EXPECT_EQ(after.size(), before.size() + 1);
        return after.value(after.size() - 1);
    }

    QStringList savedHistory() const
    {
        return TextLines::read(dataFile(QStringLiteral("scanhistoryfile")));
    }

    QStringList shownHistory() const
    {
        const CheckableListModel& list = *options().historyList();
        QStringList lines;
        for (int row = 0; row < list.rowCount(); ++row)
            lines += list.caption(row) + u'|' + list.subItem(row, 0);
        return lines;
    }

    QString m_tree;
};

TEST_F(SharedRecordsTest, ExitKeepsTheRowsOfCommandLineCleansAndClearDropsWhatWasShown)
{
    const QString seen = QStringLiteral("earlier|[Quick Clean]3 KB  [0 MB ]");
    writeDataFile(QStringLiteral("scanhistoryfile"), seen.toUtf8() + "\r\n");
    start();
    const QString windows = QStringLiteral("now|[Quick Clean]2 KB  [0 MB ]");
    options().historyList()->appendRow(
        {false, QStringLiteral("now"), {QStringLiteral("[Quick Clean]2 KB  [0 MB ]")}});

    // A clean recorded after the window read the history, before it could show it.
    const QString others = cleanFromTheCommandLine();
    mainWindow().exitClicked();
    EXPECT_EQ(savedHistory(), (QStringList{seen, windows, others}));

    // "Clear the history" clears what the list shows; a clean recorded after that stays.
    options().clearHistoryClicked();
    const QString later = cleanFromTheCommandLine();
    mainWindow().exitClicked();
    EXPECT_EQ(savedHistory(), QStringList{later});
}

TEST_F(SharedRecordsTest, ACommandLineCleanShowsInTheOverviewAndTheHistory)
{
    start();
    ASSERT_EQ(statusText(&StatusLabels::LabelPPn), QString());
    const QString others = cleanFromTheCommandLine();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownHistory() == QStringList{others}; }, 10000))
        << shownHistory().join(u'\n').toStdString();
    EXPECT_EQ(statusText(&StatusLabels::LabelPPn), QStringLiteral("1"));
    EXPECT_EQ(statusText(&StatusLabels::LabelJfcM), QStringLiteral("1.0 KiB freed"));
    EXPECT_EQ(statusText(&StatusLabels::healthWord), QStringLiteral("Best"));
}

} // namespace
