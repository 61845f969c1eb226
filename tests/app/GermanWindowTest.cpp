#include "tests/app/AppFixture.h"

#include "app/OverviewPage.h"
#include "app/StartButton.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

// The translations are built in: with the German one installed, as a German desktop has it
// (the command line's test checks the choice by LANGUAGE), the main window's buttons speak
// German, and a Chinese one is there as well.
TEST_F(AppTest, TheBuiltInGermanTranslationReachesTheMainButtons)
{
    QTranslator chinese;
    EXPECT_TRUE(chinese.load(QLocale(QLocale::Chinese, QLocale::China),
                             QStringLiteral("brushwinder"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")));
    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), QStringLiteral("brushwinder"),
                            QStringLiteral("_"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&german);
    start();
    MainWindow& window = mainWindow();
    EXPECT_EQ(window.overviewButton()->text(), QStringLiteral("Übersicht"));
    EXPECT_EQ(window.exitButton()->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(window.overviewPage()->quickStartButton()->accessibleName(),
              QStringLiteral("Schnellbereinigung"));
    QCoreApplication::removeTranslator(&german);
}
