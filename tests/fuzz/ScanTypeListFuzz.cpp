// Any bytes as scandisk: what a save writes loads back as the same rows, and a save, a load
// and a save again give the same bytes.
#include "engine/scan/MatchAllPattern.h"
#include "engine/scan/ScanTypeList.h"
#include "platform/desktop/DataFolder.h"
#include "platform/models/CheckableListModel.h"
#include "platform/text/TextLines.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>

namespace {

QStringList rowTexts(const CheckableListModel& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << (list.isChecked(row) ? QStringLiteral("1") : QStringLiteral("0"))
              << list.caption(row) << list.subItems(row) << QStringLiteral("<end>");
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DataFolder::setOverride(fuzzFolder());
    const QString name = QStringLiteral("scandisk");
    const QString path = DataFolder::file(name);
    writeFile(path, QByteArrayView(data, qsizetype(size)));

    CheckableListModel list;
    LoadScanTypeList(list, name);
    if (list.rowCount() == 0)
        return 0; // an empty list is never saved
    SaveScanTypeList(list, name);
    const QByteArray saved = contents(path);
    const QStringList lines = TextLines::decode(QByteArrayView(data, qsizetype(size)));
    // Records as the list writes them come back byte for byte. The list holds its texts in
    // UTF-8, which has no unpaired surrogate, and lists a match-all pattern unticked.
    const bool everyLineIsARecord =
        std::all_of(lines.begin(), lines.end(), [](const QString& line) {
            QString fields[4];
            SplitRecord(line, u'&', fields, 4);
            return line.count(u'&') >= 3 && (fields[0] == u"1" || fields[0] == u"0") &&
                   !(fields[0] == u"1" && MatchesEveryName(fields[1])) && line.isValidUtf16();
        });
    require(!everyLineIsARecord || saved == QByteArrayView(data, qsizetype(size)),
            "a file of four-field records is written back byte for byte");

    CheckableListModel reloaded;
    LoadScanTypeList(reloaded, name);
    require(rowTexts(reloaded) == rowTexts(list), "what is saved loads back as the same rows");
    SaveScanTypeList(reloaded, name);
    require(contents(path) == saved, "a save, a load and a save again give the same bytes");
    return 0;
}
