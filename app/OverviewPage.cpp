#include "app/OverviewPage.h"

#include "app/StartButton.h"
#include "widgets/Artwork.h"
#include "widgets/LinkButton.h"
#include "widgets/ValueLabel.h"
#include "widgets/WindowFont.h"

#include <QGroupBox>
#include <QLabel>

namespace {

QGroupBox* group(const QString& caption, const QRect& place, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(place);
    return box;
}

QLabel* icon(const QString& picture, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(Artwork::picture(picture, place.size()));
    label->setGeometry(place);
    return label;
}

// A label in the status group's text colour, which the window's style sheet takes from
// the palette together with the group's background.
template <typename Label>
Label* label(const QString& text, const QFont& font, QPoint at, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

OverviewPage::OverviewPage(QWidget* parent)
    : QWidget(parent)
{
    createStatusGroup();
    createStartGroup();
    createAdvancedGroup();
}

QGroupBox* OverviewPage::createStatusGroup()
{
    QGroupBox* box = group(QStringLiteral("      Status"), QRect(8, 4, 559, 177), this);
    struct Row {
        const char* picture;
        const char* caption;
        const char* valueName;
        QLabel** value;
        const char* initialText;
        QFont font;
    };
    QFont underlined = windowFont(14);
    underlined.setUnderline(true);
    // The health word's green comes from the window's style sheet, by the label's name.
    const Row rows[] = {
        {"status-health", "Current  State:", "healthWord", &m_status.healthWord, "Well ",
         windowFont(19, true)},
        {"status-time", "Last Clear:", "LabelLatetime", &m_status.LabelLatetime, "2009-05-02 12:00",
         underlined},
        {"status-processed", "Processed:", "LabelPPn", &m_status.LabelPPn, "LabelPPn  problems ",
         windowFont(13)},
        {"status-cleaned", "Cleaned:", "LabelJfcM", &m_status.LabelJfcM, "LabelJfcM Junk files",
         windowFont(13)},
    };
    int top = 30;
    for (const Row& row : rows) {
        icon(QString::fromLatin1(row.picture), QRect(48, top, 28, 28), box);
        auto* caption =
            label<QLabel>(QString::fromLatin1(row.caption), windowFont(16), {92, top + 4}, box);
        *row.value =
            label<ValueLabel>(QString::fromLatin1(row.initialText), row.font, {224, top + 3}, box);
        (*row.value)->setObjectName(QString::fromLatin1(row.valueName));
        // Values change; the label keeps room for longer texts.
        (*row.value)->setMinimumWidth(300);
        (*row.value)->adjustSize();
        caption->setBuddy(*row.value);
        top += 35;
    }
    return box;
}

QGroupBox* OverviewPage::createStartGroup()
{
    QGroupBox* box = group(QStringLiteral("       Start   "), QRect(8, 187, 559, 91), this);
    m_quickStart = new StartButton(QStringLiteral("start-quick"), QStringLiteral(" Quick Clean"),
                                   QStringLiteral("Systems commonly used to clear rubbish"), box);
    m_quickStart->setGeometry(30, 19, 250, 63);
    m_deepStart = new StartButton(QStringLiteral("start-deep"), QStringLiteral("Deep Clean"),
                                  QStringLiteral("Depth of clean-up System spam"), box);
    m_deepStart->setGeometry(298, 19, 241, 63);
    return box;
}

QGroupBox* OverviewPage::createAdvancedGroup()
{
    QGroupBox* box =
        group(QStringLiteral("       Advanced functions"), QRect(8, 284, 559, 162), this);
    struct Link {
        const char* picture;
        const char* text;
        LinkButton** button;
    };
    const Link links[] = {
        {"gear", "General Settings", &m_generalLink},
        {"link-types", "Scan Type Settings", &m_typesLink},
        {"link-history", "View History Report", &m_historyLink},
    };
    int top = 30;
    for (const Link& link : links) {
        icon(QString::fromLatin1(link.picture), QRect(30, top, 24, 24), box);
        *link.button = new LinkButton(QString::fromLatin1(link.text), QColor(), box);
        (*link.button)->setFont(windowFont(16));
        (*link.button)->adjustSize();
        (*link.button)->move(62, top + 1);
        top += 40;
    }
    return box;
}
