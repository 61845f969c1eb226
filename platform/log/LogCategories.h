#pragma once

#include <QLoggingCategory>

// One logging category per concern; their debug lines say what was left alone and why, as
// systemd-tmpfiles logs its skips. Off unless asked for, e.g.
// QT_LOGGING_RULES="brushwinder.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(scanLog)  // brushwinder.scan: what a scan does not list or enter
Q_DECLARE_LOGGING_CATEGORY(cleanLog) // brushwinder.clean: what a clean leaves where it is
Q_DECLARE_LOGGING_CATEGORY(trashLog) // brushwinder.trash: what cannot go back from the trash
Q_DECLARE_LOGGING_CATEGORY(dataLog)  // brushwinder.data: data files read as empty, values ignored
