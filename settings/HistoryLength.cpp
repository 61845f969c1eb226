#include "settings/HistoryLength.h"

#include "platform/log/LogCategories.h"

namespace HistoryLength {

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

std::optional<int> checked(const QString& text)
{
    // toInt also takes a sign; a "+" is still a whole number as typed.
    const std::optional<int> number = wholeNumber(text);
    if (!number || *number < 0 || *number > Largest)
        return std::nullopt;
    return number;
}

int rowLimit(const QString& text)
{
    const std::optional<int> number = wholeNumber(text);
    if (!number)
        qCDebug(dataLog, "history length \"%s\" is not a number: %d kept", qUtf8Printable(text),
                Default);
    return number.value_or(Default);
}

} // namespace HistoryLength
