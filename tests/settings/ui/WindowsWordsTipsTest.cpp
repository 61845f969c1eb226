#include "platform/desktop/AutostartEntry.h"
#include "Product.h"
#include "settings/ui/GeneralSettingsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

// The captions that name Windows concepts keep their texts; their tooltips say what they
// are here: the entry the autostart writes, and the Trash.
TEST(WindowsWordsTipsTest, StartupAndRecycleBinSayWhatTheyAreHere)
{
    const GeneralSettingsPage page;
    EXPECT_EQ(page.startupBox()->text(), QStringLiteral("Execute at Windows Startup"));
    EXPECT_EQ(page.trashButton()->text(), QStringLiteral("Send juck files to the recycle bin"));

    const QString entry = page.startupBox()->toolTip().split(u'\n').last();
    EXPECT_TRUE(page.startupBox()->toolTip().contains(QStringLiteral("autostart folder")));
    AutostartEntry::write(Product::title(), QStringLiteral("/opt/vantrel/vantrel-brushwinder"));
    EXPECT_TRUE(QFile::exists(entry)) << entry.toStdString();
    AutostartEntry::remove(Product::title());

    const QString trash = page.trashButton()->toolTip();
    EXPECT_TRUE(trash.contains(QStringLiteral("Trash")));
    EXPECT_TRUE(trash.contains(QStringLiteral("restored from the file manager")));
}
