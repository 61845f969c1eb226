// Any bytes as scanhistoryfile: what a save writes loads back as the same rows, and a save,
// a load and a save again give the same bytes.
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"
#include "settings/ScanHistory.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <climits>

namespace {

QStringList rowTexts(const QList<HistoryRow>& rows)
{
    QStringList texts;
    for (const HistoryRow& row : rows)
        texts << row.time << row.report << QStringLiteral("<end>");
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DataFolder::setOverride(fuzzFolder());
    const QString name = QStringLiteral("scanhistoryfile");
    const QString path = DataFolder::file(name);
    writeFile(path, QByteArrayView(data, qsizetype(size)));

    const ScanHistory writer;
    QList<HistoryRow> history;
    writer.LoadHistory(name, history);
    writer.SaveHistory(INT_MAX, name, history);
    const QByteArray saved = contents(path);
    const QStringList lines = TextLines::decode(QByteArrayView(data, qsizetype(size)));
    // A text with an unpaired surrogate cannot be written as it was read.
    const bool everyLineHasABar = std::all_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains(u'|') && line.isValidUtf16();
    });
    require(!everyLineHasABar || saved == QByteArrayView(data, qsizetype(size)),
            "a file of time stamp|report lines is written back byte for byte");

    QList<HistoryRow> reloaded;
    writer.LoadHistory(name, reloaded);
    require(rowTexts(reloaded) == rowTexts(history), "what is saved loads back as the same rows");
    writer.SaveHistory(INT_MAX, name, reloaded);
    require(contents(path) == saved, "a save, a load and a save again give the same bytes");
    return 0;
}
