#pragma once

#include "engine/results/ScanReport.h"
#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class ScanWorker;

// Real trees in a temporary folder, walked by a real scan worker whose receivers record
// what they are told, in order.
class ScanFixture : public DataFolderTest {
protected:
    struct Log {
        // "dir <path>", "match <name> <scan type>" and "final", in the order received.
        QStringList events;
        QList<ScanReport> matches;
        int finals = 0;
        bool lateReportNotFinished = false; // a report after a stop that claims otherwise
    };

    void SetUp() override;
    void TearDown() override;

    // scandisk with these records, one per line.
    void writeScanTypes(const QStringList& records);

    // Starts a worker over these roots; `onEvent` runs after each report
    // (the worker may be reached through m_worker). Reports are handed over in batches,
    // unless m_oneByOne is set.
    void startScan(const QStringList& roots, std::function<void()> onEvent = {});
    // Waits for the final report and for the thread to end.
    bool waitForEnd();
    // Waits until a paused worker stands still at its check point, every report it found
    // before handed over.
    bool waitUntilHeld();

    QString m_root; // a fresh folder for the tree, ending in "/"
    Log m_log;
    ScanWorker* m_worker = nullptr;
    bool m_stopRequested = false;
    bool m_oneByOne = false;
};
