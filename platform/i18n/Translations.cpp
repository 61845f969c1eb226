#include "platform/i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The first of the locale's languages (LANGUAGE's list, else the locale's own) that has a
// file `name`_LANGUAGE.qm in `folder`.
void install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(QCoreApplication& application)
{
    // The translations built in from translations/*.ts. Installed later is asked first: the
    // English plural forms answer only what the desktop's language does not.
    const QString embedded = QStringLiteral(":/i18n");
    install(application, QLocale(QLocale::English), QStringLiteral("brushwinder"), embedded);
    install(application, QLocale(), QStringLiteral("brushwinder"), embedded);
    install(application, QLocale(), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
