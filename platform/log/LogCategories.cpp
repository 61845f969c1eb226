/*
 * Defines the logging categories, each with info as the lowest level enabled by default.
 */
#include "platform/log/LogCategories.h"

Q_LOGGING_CATEGORY(scanLog, "brushwinder.scan", QtInfoMsg)
Q_LOGGING_CATEGORY(cleanLog, "brushwinder.clean", QtInfoMsg)
Q_LOGGING_CATEGORY(trashLog, "brushwinder.trash", QtInfoMsg)
Q_LOGGING_CATEGORY(dataLog, "brushwinder.data", QtInfoMsg)
