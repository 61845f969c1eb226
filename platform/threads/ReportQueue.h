#pragma once

#include <QElapsedTimer>

#include <functional>
#include <vector>

class QObject;

// Runs `step` on the thread of `context` (the UI thread) and waits until it has run; an
// exception that `step` throws there is thrown again here. On the context's own thread the
// step simply runs.
void Synchronize(QObject* context, const std::function<void()>& step);

// The reports of a worker thread on their way to the UI thread. A window repaints after
// every hand-over that changed what it shows, which costs far more than the hand-over
// itself, so reports are queued and handed over together, at most every `interval`, in the
// order they were posted: the receivers see the same calls as with one hand-over per
// report. A step that only reads (call) needs no repaint and need not wait for them.
class ReportQueue final {
public:
    using Report = std::function<void()>;

    // `deliverable` is asked on the UI thread before each report runs; once it says no, the
    // rest of that batch is dropped.
    ReportQueue(QObject* context, std::function<bool()> deliverable, int intervalMs = 50);

    // Queues a report; hands the queue over when the interval has passed.
    void post(Report report);
    // Hands over the queue when the interval has passed.
    void flushIfDue();
    // Whether a report posted now would be handed over at the next check: the interval
    // since the last hand-over has passed.
    bool intervalPassed() const;
    // Hands over the queue now and waits until it has run.
    void flush();
    // Forgets the reports not handed over yet.
    void drop();
    // Runs `step` on the UI thread, after the queued reports when they are due, in one
    // hand-over; reports not due yet stay queued.
    void call(const std::function<void()>& step);

private:
    bool due() const;
    void handOver(const std::function<void()>& after);

    QObject* m_context;
    std::function<bool()> m_deliverable;
    int m_intervalMs;
    std::vector<Report> m_queued;
    QElapsedTimer m_sinceHandOver;
};
