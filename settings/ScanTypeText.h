#pragma once

#include <QString>

// What the junk-file type list can store in a field: any text without "&", which
// separates the fields of its records.
namespace ScanTypeText {

bool isStorable(const QString& text);
// The message that refuses a text with "&".
QString refusal();

} // namespace ScanTypeText
