#include "app/MainWindow.h"
#include "app/OverviewPage.h"
#include "tests/app/AppFixture.h"

#include <QAccessible>
#include <QLabel>

namespace {

struct ValueCase {
    QLabel* StatusLabels::*value;
    const char* caption;
};

const ValueCase valueCases[] = {
    {&StatusLabels::healthWord, "Current state:"},
    {&StatusLabels::LabelLatetime, "Last clean:"},
    {&StatusLabels::LabelPPn, "Processed:"},
    {&StatusLabels::LabelJfcM, "Cleaned:"},
};

} // namespace

// Assistive technology reads a status value as the text it shows, an empty one as empty
// (before the first clean), never as its caption or its group's title; the caption
// labels it.
TEST_F(AppTest, OverviewValuesReadAsTheirTextsLabelledByTheirCaptions)
{
    start();
    const StatusLabels labels = mainWindow().overviewPage()->statusLabels();
    for (const ValueCase& c : valueCases) {
        QLabel* value = labels.*c.value;
        const QString caption = QString::fromLatin1(c.caption);
        for (const QString& text : {value->text(), QString(), QStringLiteral("7")}) {
            value->setText(text);
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(value);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text(QAccessible::Name), text) << c.caption;
            EXPECT_EQ(shown->role(), QAccessible::StaticText);
        }
        QStringList labelledBy;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(value)->relations(QAccessible::Label))
            labelledBy += other->text(QAccessible::Name);
        EXPECT_TRUE(labelledBy.contains(caption)) << c.caption;
    }
}
