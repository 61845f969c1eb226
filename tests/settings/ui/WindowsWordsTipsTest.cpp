#include "platform/desktop/AutostartEntry.h"
#include "Product.h"
#include "settings/ui/GeneralSettingsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

// The captions say the Linux words for the autostart and the trash; their tooltips say where
// the choices act here: the entry the autostart writes, and the trash.
TEST(WindowsWordsTipsTest, StartupAndTrashSayWhatTheyAreHere)
{
    const GeneralSettingsPage page;
    EXPECT_EQ(page.startupBox()->text(), QStringLiteral("Start at login"));
    EXPECT_FALSE(page.startupBox()->isChecked());
    EXPECT_EQ(page.trashButton()->text(), QStringLiteral("Move junk files to the trash"));

    const QString entry = page.startupBox()->toolTip().split(u'\n').last();
    EXPECT_TRUE(page.startupBox()->toolTip().contains(QStringLiteral("autostart folder")));
    AutostartEntry::write(Product::title(), QStringLiteral("/opt/vantrel/vantrel-brushwinder"));
    EXPECT_TRUE(QFile::exists(entry)) << entry.toStdString();
    AutostartEntry::remove(Product::title());

    const QString trash = page.trashButton()->toolTip();
    EXPECT_TRUE(trash.contains(QStringLiteral("trash")));
    EXPECT_TRUE(trash.contains(QStringLiteral("restored from the file manager")));
}
