/*
 * Checks how a worker thread hands functions to the UI thread, through Synchronize and through the
 * post, call, flush and drop of ReportQueue. Each test does its work on a worker while the main
 * thread keeps its event loop running, since the functions run there. What they recorded is
 * compared after the worker has ended.
 */
#include "platform/threads/ReportQueue.h"
#include "platform/error/PlatformError.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the hand-overs that reach an object of the UI thread.
class HandOverCounter final : public QObject {
public:
    int handOvers = 0;

protected:
    bool event(QEvent* event) override
    {
        // Qt delivers a queued call as a MetaCall event, so one event is one hand-over, however
        // many reports it carries.
        if (event->type() == QEvent::MetaCall)
            ++handOvers;
        return QObject::event(event);
    }
};

// Runs `work` on a thread of its own and keeps the UI thread's event loop going until it ends.
void runOnWorker(const std::function<void()>& work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    // Waiting has to process events: a plain join would block the UI thread while the worker waits
    // for it, and neither would go on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 10000));
}

TEST(ReportQueueTest, SynchronizeRunsOnTheUiThreadAndThrowsBackThere)
{
    QObject context;
    QThread* ranOn = nullptr;
    QString caught;
    runOnWorker([&] {
        Synchronize(&context, [&] { ranOn = QThread::currentThread(); });
        // The function throws on the UI thread but the catch stands on the worker, so the
        // exception has to cross back.
        try {
            Synchronize(&context, [] { throw PlatformError(QStringLiteral("refused")); });
        } catch (const PlatformError& error) {
            caught = error.message();
        }
    });
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(caught, QStringLiteral("refused"));
}

TEST(ReportQueueTest, ReportsArriveInOrderInFewHandOvers)
{
    HandOverCounter context;
    std::vector<int> seen;
    runOnWorker([&] {
        // An interval of 10000 keeps the reports from falling due during the loop, so the flush
        // delivers all 1000 in one event.
        ReportQueue queue(
            &context, [] { return true; }, 10000);
        for (int i = 0; i < 1000; ++i)
            queue.post([&seen, i] { seen.push_back(i); });
        queue.flush();
    });
    ASSERT_EQ(seen.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(seen[size_t(i)], i);
    EXPECT_EQ(context.handOvers, 1);
}

TEST(ReportQueueTest, AReportThatIsNoLongerWantedEndsItsBatch)
{
    QObject context;
    std::vector<int> seen;
    bool wanted = true;
    runOnWorker([&] {
        ReportQueue queue(
            &context, [&] { return wanted; }, 10000);
        // Report 3 records itself and then clears the flag, so 4 to 9 of the same batch are not
        // run.
        for (int i = 0; i < 10; ++i)
            queue.post([&, i] {
                seen.push_back(i);
                wanted = i < 3;
            });
        queue.flush();
        // Wanted again, so only drop can keep 100 out, and reports skipped earlier must not
        // return.
        wanted = true;
        queue.post([&] { seen.push_back(100); });
        queue.drop();
        queue.flush();
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

TEST(ReportQueueTest, ACallGoesAheadOfReportsNotYetDue)
{
    QObject context;
    std::vector<QString> seen;
    runOnWorker([&] {
        ReportQueue later(
            &context, [] { return true; }, 10000);
        later.post([&] { seen.push_back(QStringLiteral("report")); });
        later.call([&] { seen.push_back(QStringLiteral("call")); });
        later.flush();

        // With an interval of 0 the report is due at once and runs before the call.
        ReportQueue atOnce(
            &context, [] { return true; }, 0);
        atOnce.post([&] { seen.push_back(QStringLiteral("due report")); });
        atOnce.call([&] { seen.push_back(QStringLiteral("second call")); });
    });
    EXPECT_EQ(seen,
              (std::vector<QString>{QStringLiteral("call"), QStringLiteral("report"),
                                    QStringLiteral("due report"), QStringLiteral("second call")}));
}

} // namespace
