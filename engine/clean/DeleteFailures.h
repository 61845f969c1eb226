#pragma once

#include <QList>
#include <QString>

#include <functional>

// A checked file that a delete did not remove: which one, by a number its owner names it by,
// and why (the trash's refusal, the removal's error, "in use by PID NAME", ...). The path is
// put together only for the few the report names.
struct DeleteFailure {
    qsizetype entry = 0;
    QString reason;
};

// Up to how many paths a report names; the rest are counted.
constexpr int DeleteFailurePathLimit = 10;

// What the user is told after a delete, in one text that the window's box and the command
// line both show; empty when there is nothing to tell (every checked file went and the clean
// was recorded). It says how many files could not be removed and why, grouped by reason in
// the order the reasons first came, naming up to ten paths; that a delete which removed
// nothing is not recorded as a clean; and, when `recordError` is not empty, that the clean
// could not be recorded and why. `pathOf` names an entry.
QString DeleteFailureReport(const QList<DeleteFailure>& failures,
                            const std::function<QString(qsizetype entry)>& pathOf,
                            qint64 removedCount, const QString& recordError);
