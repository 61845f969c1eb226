#include "workflows/FolderLabel.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// A path as deep trees have them: 3,000 levels of 200-character names.
QString deepPath()
{
    QString path = QStringLiteral("/tmp/");
    for (int level = 0; level < 3000; ++level)
        path += QString(200, u'd') + u'/';
    return path + QStringLiteral("bottom/");
}

bool fits(const QLabel& label)
{
    return label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
}

TEST(FolderLabelTest, AFolderIsShownElidedInTheMiddleToTheLabelsWidth)
{
    FolderLabel label(QStringLiteral("Scanning"));
    label.resize(300, 30);
    label.show();

    label.showPath(QStringLiteral("/tmp/short/"));
    EXPECT_EQ(label.text(), QStringLiteral("/tmp/short/"));

    label.showPath(deepPath());
    EXPECT_TRUE(fits(label));
    EXPECT_TRUE(label.text().startsWith(QStringLiteral("/tmp/dd")));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("d/bottom/")));
    EXPECT_TRUE(label.text().contains(QChar(0x2026)));
    const qsizetype narrow = label.text().size();

    // A wider label shows more of the same path.
    label.resize(700, 30);
    EXPECT_TRUE(fits(label));
    EXPECT_GT(label.text().size(), narrow);
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("d/bottom/")));

    // A text of its own is kept as it is.
    label.setText(QStringLiteral("Scan completed."));
    label.resize(500, 30);
    EXPECT_EQ(label.text(), QStringLiteral("Scan completed."));
}

} // namespace
