#pragma once

#include <QString>

#include <optional>

// The history length of the general settings ([General] saveN, "Save the last"), which is
// kept as the text the user typed.
namespace HistoryLength {

// The length when no readable one is stored.
constexpr int Default = 30;
constexpr int Largest = 9999;

// The number the text holds when it is a whole number from 0 to Largest (blanks around it
// allowed); none otherwise. The options refuse any other text.
std::optional<int> checked(const QString& text);

// The number of rows Exit keeps: the text's whole number, or Default when the text holds
// none, so a value typed before this check existed can never stop the application.
int rowLimit(const QString& text);

} // namespace HistoryLength
