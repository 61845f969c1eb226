#include "app/TForm1.h"
#include "tests/app/AppFixture.h"
#include "workflows/CleanRuns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>

#include <cmath>
#include <functional>

namespace {

// A dark colour scheme as a desktop hands it to Qt (the colours of KDE's Breeze Dark).
QPalette darkPalette()
{
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
    const QColor disabledText(0x6e, 0x71, 0x75);
    QPalette palette(text, window, window.lighter(150), window.darker(200), window.darker(130),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text the window shows, and how to take it away and put it back.
struct ShownText {
    QWidget* widget;
    QString text;
    std::function<void(const QString&)> setText;
};

QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A disabled control's text is meant to recede, as the WCAG allow.
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            texts.append({label, label->text(), [label](const QString& t) { label->setText(t); }});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            texts.append(
                {button, button->text(), [button](const QString& t) { button->setText(t); }});
        else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
            texts.append(
                {group, group->title(), [group](const QString& t) { group->setTitle(t); }});
    }
    return texts;
}

// The contrast of a text with what lies under it, from the pixels the window paints: the
// widget's place is painted with its text and without it, and of the pixels that differ,
// the pair that differs most gives the text's colour and the background's.
double paintedContrast(QWidget* window, const ShownText& shown)
{
    const QRect place(shown.widget->mapTo(window, QPoint(0, 0)), shown.widget->size());
    const QImage with = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setText(QString());
    const QImage without = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setText(shown.text);
    double highest = 1.0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            highest = std::max(highest, contrast(with.pixel(x, y), without.pixel(x, y)));
    }
    return highest;
}

class WindowColoursTest : public AppTest {
protected:
    void TearDown() override
    {
        AppTest::TearDown();
        QApplication::setPalette(m_palette);
    }

    // Every text on every page of the main window reads against what lies under it.
    void expectEveryTextReads(const char* scheme)
    {
        TForm1& window = mainWindow();
        window.show();
        const struct {
            int outer, inner;
            const char* name;
        } pages[] = {{0, 0, "overview"},
                     {1, 0, "Quick Clean results"},
                     {1, 1, "drive choice"},
                     {1, 2, "Deep Clean results"}};
        for (const auto& page : pages) {
            window.PageControlName()->setCurrentIndex(page.outer);
            window.cleanRuns()->PageControl1()->setCurrentIndex(page.inner);
            QCoreApplication::processEvents();
            const QList<ShownText> texts = shownTexts(&window);
            EXPECT_GE(texts.size(), 5) << page.name;
            for (const ShownText& shown : texts) {
                EXPECT_GE(paintedContrast(&window, shown), 4.5)
                    << scheme << ", " << page.name << ": \"" << shown.text.toStdString() << '"';
            }
        }
    }

    const QPalette m_palette = QApplication::palette();
};

} // namespace

TEST_F(WindowColoursTest, EveryTextReadsWithALightAndADarkPalette)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    start();
    expectEveryTextReads("light");

    m_windows.reset();
    QApplication::setPalette(darkPalette());
    start();
    expectEveryTextReads("dark");
}

// The desktop switches to a dark scheme while the window is open.
TEST_F(WindowColoursTest, TheWindowFollowsAPaletteChange)
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    start();
    mainWindow().show();
    QApplication::setPalette(darkPalette());
    expectEveryTextReads("dark after light");
}
