#pragma once

#include <QString>

// What the junk-file type list takes: fields without "&", which separates the fields of its
// records, and include filters that do not match every file name.
namespace ScanTypeText {

bool isStorable(const QString& text);
// The message that refuses a text with "&".
QString refusal();

// Why `filter` cannot be an include filter, or empty when it can.
QString filterRefusal(const QString& filter);

} // namespace ScanTypeText
