#include "settings/ScanTypeText.h"

namespace ScanTypeText {

bool isStorable(const QString& text)
{
    return !text.contains(u'&');
}

QString refusal()
{
    return QStringLiteral("A filter or its description cannot contain \"&\": it separates the "
                          "fields of the junk-file type list");
}

} // namespace ScanTypeText
