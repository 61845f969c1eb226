#include "platform/log/LogCategories.h"

Q_LOGGING_CATEGORY(scanLog, "brushwinder.scan", QtInfoMsg)
