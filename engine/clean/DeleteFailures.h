#pragma once

#include <QList>
#include <QString>

// A checked file that a delete did not remove, and why (the trash's refusal, the removal's
// error, "in use by PID NAME", ...).
struct DeleteFailure {
    QString path;
    QString reason;
};

// Up to how many paths a report names; the rest are counted.
constexpr int DeleteFailurePathLimit = 10;

// What the user is told after a delete, in one text that the window's box and the command
// line both show; empty when there is nothing to tell (every checked file went and the clean
// was recorded). It says how many files could not be removed and why, grouped by reason in
// the order the reasons first came, naming up to ten paths; that a delete which removed
// nothing is not recorded as a clean; and, when `recordError` is not empty, that the clean
// could not be recorded and why.
QString DeleteFailureReport(const QList<DeleteFailure>& failures, qint64 removedCount,
                            const QString& recordError);
