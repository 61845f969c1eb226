#include "platform/fs/OpenFileLimit.h"
#include "platform/i18n/Translations.h"
#include "tests/support/TestEnvironment.h"

#ifdef BRUSHWINDER_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // The environment is set before the application object exists, so Qt sees only the
    // temporary folders.
    TestEnvironment::root();
    // As the programs do at their start.
    RaiseOpenFileLimit();
#ifdef BRUSHWINDER_TEST_GUI
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Every test reads the English texts, whatever the language of whoever runs it.
    qputenv("LANGUAGE", "en");
    TestApplication application(argc, argv);
    installTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
