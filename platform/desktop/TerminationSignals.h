#pragma once

#include <QObject>

class QSocketNotifier;

// Brings SIGTERM and SIGHUP (the end of the desktop session, or a plain kill) into the
// event loop: the signal handler only writes a byte to a pipe, and a notifier on the pipe
// emits terminationRequested() on the thread that created this object. One object per
// process; its destruction restores the default handlers.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
