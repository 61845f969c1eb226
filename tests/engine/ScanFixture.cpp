#include "tests/engine/ScanFixture.h"

#include "engine/scan/ScanWorker.h"
#include "tests/engine/EndWorker.h"
#include "tests/support/FixtureEntries.h"
#include "tests/support/ThreadSleep.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

void ScanFixture::SetUp()
{
    DataFolderTest::SetUp();
    m_root = TestEnvironment::makeFolder(QStringLiteral("tree")) + u'/';
}

void ScanFixture::TearDown()
{
    endWorker(m_worker);
    // Qt cannot remove names that are not valid UTF-8.
    FixtureEntries::removeTree(QFile::encodeName(m_root));
    DataFolderTest::TearDown();
}

void ScanFixture::writeScanTypes(const QStringList& records)
{
    writeDataFile(QStringLiteral("scandisk"), records.join(QStringLiteral("\r\n")).toUtf8());
}

void ScanFixture::startScan(const QStringList& roots, std::function<void()> onEvent)
{
    const auto after = [onEvent] {
        if (onEvent)
            onEvent();
    };
    m_worker = new ScanWorker(
        roots,
        [this, after](const ScanReport& report) {
            if (report.Finished) {
                ++m_log.finals;
                m_log.events += QStringLiteral("final");
            } else {
                m_log.lateReportNotFinished |= m_stopRequested;
                m_log.matches += report;
                m_log.events +=
                    QStringLiteral("match ") + report.fileName() + u' ' + report.ScanType;
            }
            after();
        },
        [this, after](const QString& directory) {
            m_log.events += QStringLiteral("dir ") + directory;
            after();
        },
        m_oneByOne ? 0 : 50);
}

bool ScanFixture::waitForEnd()
{
    return QTest::qWaitFor([&] { return m_log.finals > 0 && m_worker->isFinished(); }, 20000);
}

bool ScanFixture::waitUntilHeld()
{
    // A worker handing reports over sleeps too, until the steps it posted have run here; so
    // a sleep that lasts while every posted step runs is the hold of the pause.
    return QTest::qWaitFor(
        [] {
            const QByteArray before = ThreadSleep::sleepMark("ScanWorker");
            QCoreApplication::sendPostedEvents();
            return !before.isEmpty() && ThreadSleep::sleepMark("ScanWorker") == before;
        },
        10000);
}
