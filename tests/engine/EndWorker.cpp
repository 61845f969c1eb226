/*
 * Stops a worker and fails the test if it outlasts ten seconds.
 */
#include "tests/engine/EndWorker.h"

#include "platform/threads/WorkerThread.h"

#include <QTest>

#include <gtest/gtest.h>

void endWorker(WorkerThread* worker)
{
    if (!worker)
        return;
    worker->Stop();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 10000);
    EXPECT_TRUE(ended);
    // After a timeout the thread may still use the worker, so it stays undeleted.
    if (ended)
        delete worker;
}
