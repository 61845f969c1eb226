// Any bytes as a text file: a load and a save keep every byte; an edited line is written so
// that it reads back, and saving what was read back changes no byte.
#include "platform/text/TextLines.h"
#include "tests/fuzz/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    enum Edit { Replace, Insert, Remove, Keep };
    const auto edit = Edit(input.ConsumeIntegralInRange(0, 3));
    const auto at = input.ConsumeIntegral<quint16>();
    const std::string newText = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 24));
    const std::string file = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(file.data(), qsizetype(file.size()));

    const QStringList lines = TextLines::decode(bytes);
    require(TextLines::encode(lines, bytes) == bytes, "a load and a save keep every byte");

    // A line never holds a line end; any other character may come.
    QString text = QString::fromUtf8(newText.data(), qsizetype(newText.size()));
    text.remove(u'\r').remove(u'\n');
    QStringList edited = lines;
    const qsizetype index = edited.isEmpty() ? 0 : at % edited.size();
    if (edit == Replace && !edited.isEmpty())
        edited[index] = text;
    else if (edit == Insert)
        edited.insert(qMin<qsizetype>(at, edited.size()), text);
    else if (edit == Remove && !edited.isEmpty())
        edited.removeAt(index);

    const QByteArray saved = TextLines::encode(edited, bytes);
    require(TextLines::decode(saved) == edited, "what is written reads back");
    require(TextLines::encode(edited, saved) == saved, "a save, a load and a save again agree");
    return 0;
}
