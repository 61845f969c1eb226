// Any bytes as scandisk: what a save writes loads back as the same rows, and a save, a load
// and a save again give the same bytes.
#include "engine/scan/MatchAllPattern.h"
#include "engine/scan/ScanTypeList.h"
#include "platform/desktop/DataFolder.h"
#include "platform/text/TextLines.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>

namespace {

QStringList typeTexts(const QList<ScanType>& types)
{
    QStringList texts;
    for (const ScanType& type : types)
        texts << (type.isEnabled() ? QStringLiteral("1") : QStringLiteral("0")) << type.filter()
              << type.description() << type.defaultFlag() << QStringLiteral("<end>");
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DataFolder::setOverride(fuzzFolder());
    const QString name = QStringLiteral("scandisk");
    const QString path = DataFolder::file(name);
    writeFile(path, QByteArrayView(data, qsizetype(size)));

    const QList<ScanType> types = LoadScanTypes(name).value_or(QList<ScanType>());
    if (types.isEmpty())
        return 0; // an empty list is never saved
    SaveScanTypes(types, name);
    const QByteArray saved = contents(path);
    const QStringList lines = TextLines::decode(QByteArrayView(data, qsizetype(size)));
    // Records as the list writes them come back byte for byte. A text with an unpaired
    // surrogate cannot be written as it was read, and a match-all pattern loads disabled.
    const bool everyLineIsARecord =
        std::all_of(lines.begin(), lines.end(), [](const QString& line) {
            const QStringList fields = splitRecord(line, u'&', 4);
            return line.count(u'&') >= 3 && (fields[0] == u"1" || fields[0] == u"0") &&
                   !(fields[0] == u"1" && MatchesEveryName(fields[1])) && line.isValidUtf16();
        });
    require(!everyLineIsARecord || saved == QByteArrayView(data, qsizetype(size)),
            "a file of four-field records is written back byte for byte");

    const QList<ScanType> reloaded = LoadScanTypes(name).value_or(QList<ScanType>());
    require(typeTexts(reloaded) == typeTexts(types), "what is saved loads back as the same rows");
    SaveScanTypes(reloaded, name);
    require(contents(path) == saved, "a save, a load and a save again give the same bytes");
    return 0;
}
