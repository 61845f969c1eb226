/*
 * Words the progress lines of a scan and of a delete, with numbers written by the default locale.
 */
#include "workflows/ProgressTexts.h"

#include "engine/results/EntryTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace ProgressTexts {

namespace {

// The texts are marked where they are written, so that the translation tools find them.
QString translated(const char* text)
{
    return QCoreApplication::translate("ProgressTexts", text);
}

} // namespace

QString scanText(quint64 folders, qint64 found, qint64 bytes)
{
    const QLocale locale;
    // Only the folder count picks the form: 1 gives "1 folder, 5 found", while 0 and 2 take
    // "folders". One arg call fills the places in a single pass, so a value holding "%2" is not
    // replaced again.
    return translated(folders == 1 ? QT_TRANSLATE_NOOP("ProgressTexts", "%1 folder, %2 found, %3")
                                   : QT_TRANSLATE_NOOP("ProgressTexts", "%1 folders, %2 found, %3"))
        .arg(locale.toString(folders), locale.toString(found), EntryTexts::sizeText(bytes));
}

QString deleteText(qint64 done, qint64 total, qint64 doneBytes, qint64 totalBytes)
{
    const QLocale locale;
    // The total picks the form, not the number done: "1 of 4 entries".
    return translated(total == 1 ? QT_TRANSLATE_NOOP("ProgressTexts", "%1 of %2 entry, %3 of %4")
                                 : QT_TRANSLATE_NOOP("ProgressTexts", "%1 of %2 entries, %3 of %4"))
        .arg(locale.toString(done), locale.toString(total), EntryTexts::sizeText(doneBytes),
             EntryTexts::sizeText(totalBytes));
}

} // namespace ProgressTexts
