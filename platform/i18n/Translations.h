#pragma once

class QCoreApplication;

// Installs the translations for the desktop's language, as QLocale reads it from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG: this program's own, over its English plural forms, and Qt's,
// so that standard buttons speak the same language. A language without a translation keeps
// the English texts.
void installTranslations(QCoreApplication& application);
