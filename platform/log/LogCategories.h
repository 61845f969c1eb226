#pragma once

#include <QLoggingCategory>

// One logging category per concern; their debug lines say what was left alone and why, as
// systemd-tmpfiles logs its skips. Off unless asked for, e.g.
// QT_LOGGING_RULES="brushwinder.scan.debug=true".
Q_DECLARE_LOGGING_CATEGORY(scanLog) // brushwinder.scan: what a scan does not list or enter
