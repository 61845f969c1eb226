// Any bytes as config.ini: a value written reads back as written, every other key reads as
// before, and writing the same value again changes no byte.
#include "platform/text/IniFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

const QString sections[] = {QStringLiteral("General"), QStringLiteral("Overview"),
                            QStringLiteral("oVERVIEW")};
const QString keys[] = {QStringLiteral("saveN"),  QStringLiteral("startup"),
                        QStringLiteral("delete"), QStringLiteral("size"),
                        QStringLiteral("max"),    QStringLiteral("fixLasttime")};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString& section = sections[input.ConsumeIntegralInRange(0, 2)];
    const QString& key = keys[input.ConsumeIntegralInRange(0, 5)];
    const std::string valueBytes = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 24));
    const std::string file = input.ConsumeRemainingBytesAsString();

    // The values the application writes: one line, no NUL, no surrounding blanks or quotes
    // (a reader takes those off, as the profile service does).
    QString value = QString::fromUtf8(valueBytes.data(), qsizetype(valueBytes.size()));
    value.remove(u'\r').remove(u'\n').remove(QChar::Null);
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        value.chop(1);

    const QString path = fuzzFolder() + QStringLiteral("config.ini");
    writeFile(path, QByteArrayView(file.data(), qsizetype(file.size())));

    IniFile ini(path);
    QStringList before;
    for (const QString& s : sections) {
        for (const QString& k : keys)
            before += ini.readText(s, k, QStringLiteral("<none>"));
    }
    ini.writeText(section, key, value);
    require(ini.readText(section, key) == value, "the value reads back as written");
    qsizetype n = 0;
    for (const QString& s : sections) {
        for (const QString& k : keys) {
            const bool written = s.compare(section, Qt::CaseInsensitive) == 0 && k == key;
            require(written || ini.readText(s, k, QStringLiteral("<none>")) == before[n],
                    "every other key reads as before");
            ++n;
        }
    }
    const QByteArray saved = contents(path);
    ini.writeText(section, key, value);
    require(contents(path) == saved, "writing the same value again changes no byte");
    return 0;
}
