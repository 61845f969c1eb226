#include "settings/HistoryLength.h"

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
    return wholeNumber(text).value_or(Default);
}

} // namespace HistoryLength
