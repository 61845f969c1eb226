/*
 * Builds the page as three group boxes in one column and keeps pointers to the widgets that others
 * need. The constructor calls the three group builders, which create the controls as children of
 * their box and store them in the members that the accessors hand out. The page connects no
 * signals itself: whoever owns it listens to the buttons and links, and fills the status labels
 * through the copy of pointers from statusLabels(). After construction the page changes its own
 * content in showFreedSpace alone, which turns the history into bars for the chart.
 */
#include "app/OverviewPage.h"

#include "app/FreedSpaceBars.h"
#include "app/StartButton.h"
#include "widgets/Artwork.h"
#include "widgets/BarChartView.h"
#include "widgets/LinkButton.h"
#include "widgets/ValueLabel.h"
#include "widgets/WindowFont.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// As many cleans as the chart shows without scrolling beside the three links.
constexpr int ChartedCleans = 4;

// The label belongs to its parent, and its fixed size keeps the layout from stretching the cell's
// picture.
QLabel* icon(const QString& picture, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(Artwork::picture(picture, size));
    label->setFixedSize(size);
    return label;
}

// A label in the status group's text colour, which the window's style sheet takes from
// the palette together with the group's background.
template <typename Label> Label* label(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setFont(font);
    return label;
}

// The rows of a group: pictures in the first column, the rest beside them. Packed close in a
// small window; a taller one spreads them out.
QGridLayout* rowsOf(QGroupBox* box, int leftMargin)
{
    // Passing the box installs the grid as the box's layout, so this is called once per box; a
    // widget takes one layout.
    auto* rows = new QGridLayout(box);
    rows->setContentsMargins(leftMargin, 10, 12, 4);
    rows->setVerticalSpacing(2);
    rows->setHorizontalSpacing(10);
    return rows;
}

} // namespace

OverviewPage::OverviewPage(QWidget* parent)
    : QWidget(parent)
{
    // The groups grow with the page up to their designed heights; a taller page leaves the
    // room below them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    // The height serves twice, as the group's maximum and as its stretch factor, so in a short
    // page the groups shrink roughly in the proportion 177 : 91 : 162. Together they make 430
    // pixels; with margins of 4 + 6 and two gaps of 4 the column needs 448. The braces run the
    // builders from left to right, which also sets the default tab order.
    const struct {
        QGroupBox* group;
        int classicHeight;
    } groups[] = {
        {createStatusGroup(), 177}, {createStartGroup(), 91}, {createAdvancedGroup(), 162}};
    for (const auto& group : groups) {
        group.group->setMaximumHeight(group.classicHeight);
        layout->addWidget(group.group, group.classicHeight);
    }
    // A factor of 1 against 430 takes next to nothing until the groups reach their maximum
    // heights; then the spare room goes here.
    layout->addStretch(1);
}

// Walks a table with one entry per grid row: picture, caption and value. Each entry carries the
// address of the m_status member to fill, so a new row needs a table entry and a member for its
// label.
QGroupBox* OverviewPage::createStatusGroup()
{
    auto* box = new QGroupBox(tr("Status"), this);
    QGridLayout* rows = rowsOf(box, 40);
    struct Row {
        const char* picture;
        // Marked with QT_TR_NOOP in the table and translated by tr() in the loop.
        const char* caption;
        const char* valueName;
        QLabel** value;
        // Stands in the label until ShowStoredStatus puts the stored value there.
        const char* initialText;
        QFont font;
    };
    QFont underlined = windowFont(14);
    underlined.setUnderline(true);
    // The health word's green comes from the window's style sheet, by the label's name.
    const Row statusRows[] = {
        {"status-health", QT_TR_NOOP("Current state:"), "healthWord", &m_status.healthWord, "Well ",
         windowFont(19, true)},
        {"status-time", QT_TR_NOOP("Last clean:"), "LabelLatetime", &m_status.LabelLatetime,
         "2009-05-02 12:00", underlined},
        {"status-processed", QT_TR_NOOP("Processed:"), "LabelPPn", &m_status.LabelPPn,
         "LabelPPn  problems ", windowFont(13)},
        {"status-cleaned", QT_TR_NOOP("Cleaned:"), "LabelJfcM", &m_status.LabelJfcM,
         "LabelJfcM Junk files", windowFont(13)},
    };
    int line = 0;
    for (const Row& row : statusRows) {
        QLabel* picture = icon(QString::fromLatin1(row.picture), QSize(28, 28), box);
        // Compares addresses of members, not labels, so it picks the health row wherever that
        // stands in the table. ShowStoredStatus greys this picture while there is no verdict.
        if (row.value == &m_status.healthWord)
            m_status.healthIcon = picture;
        rows->addWidget(picture, line, 0);
        auto* caption = label<QLabel>(tr(row.caption), windowFont(16), box);
        *row.value = label<ValueLabel>(QString::fromLatin1(row.initialText), row.font, box);
        (*row.value)->setObjectName(QString::fromLatin1(row.valueName));
        // Ties the value to its caption for assistive technology.
        caption->setBuddy(*row.value);
        rows->addWidget(caption, line, 1);
        rows->addWidget(*row.value, line, 2);
        ++line;
    }
    // The values take the width left; the captions keep theirs.
    rows->setColumnStretch(2, 1);
    return box;
}

// Two equally wide buttons side by side. Their least widths, margins and gap add up to 22 + 220 +
// 18 + 220 + 22 = 502 pixels inside the group.
QGroupBox* OverviewPage::createStartGroup()
{
    auto* box = new QGroupBox(tr("Start"), this);
    m_quickStart = new StartButton(QStringLiteral("start-quick"), tr("Quick Clean"),
                                   tr("Clean the places where junk collects"), box);
    m_deepStart = new StartButton(QStringLiteral("start-deep"), tr("Deep Clean"),
                                  tr("Search whole drives for junk"), box);
    auto* buttons = new QHBoxLayout(box);
    buttons->setContentsMargins(22, 8, 22, 4);
    buttons->setSpacing(18);
    for (StartButton* button : {m_quickStart, m_deepStart}) {
        button->setMinimumWidth(220);
        // StartButton places its parts at fixed coordinates: its picture ends at 9 + 44 = 53, and
        // its subtitle starts at 30 and gets 63 - 32 = 31 pixels of height. A change here changes
        // the room for the subtitle's two lines.
        button->setFixedHeight(63);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    return box;
}

// Links fill columns 0 and 1, one row per table entry, and the chart stands beside them in column
// 2. As in the status group, the table holds the addresses of the members that receive the new
// buttons.
QGroupBox* OverviewPage::createAdvancedGroup()
{
    auto* box = new QGroupBox(tr("Advanced functions"), this);
    QGridLayout* rows = rowsOf(box, 22);
    struct Link {
        const char* picture;
        const char* text;
        LinkButton** button;
    };
    const Link links[] = {
        {"gear", QT_TR_NOOP("General settings"), &m_generalLink},
        {"link-types", QT_TR_NOOP("Junk file types"), &m_typesLink},
        {"link-history", QT_TR_NOOP("View history"), &m_historyLink},
    };
    int line = 0;
    for (const Link& link : links) {
        rows->addWidget(icon(QString::fromLatin1(link.picture), QSize(24, 24), box), line, 0);
        *link.button = new LinkButton(tr(link.text), QColor(), box);
        (*link.button)->setFont(windowFont(16));
        (*link.button)->adjustSize();
        // Left alignment keeps the link at its own width; otherwise it would fill the cell and
        // react to clicks far beside its text.
        rows->addWidget(*link.button, line, 1, Qt::AlignLeft);
        ++line;
    }
    rows->setColumnStretch(1, 1);
    // After the loop, line is the number of links, here 3, so the chart spans rows 0 to 2 and
    // follows when a link is added.
    rows->addLayout(createFreedSpaceChart(box), 0, 2, line, 1);
    // Spare width is shared 1 : 2 between the links' column and the chart.
    rows->setColumnStretch(2, 2);
    return box;
}

// The returned layout has no parent yet; the caller must add it to the box's layout, which then
// owns it. The widgets in it already belong to the box.
QVBoxLayout* OverviewPage::createFreedSpaceChart(QGroupBox* box)
{
    const QString title = tr("Space freed by the last cleans");
    auto* caption = new QLabel(title, box);
    m_freedSpace = new BarChartView(box);
    m_freedSpace->setAccessibleName(title);
    m_freedSpace->setEmptyText(tr("No cleans to show yet."));
    // The height is fixed for ChartedCleans rows before there are bars, so the page does not shift
    // when the history arrives.
    m_freedSpace->setFixedHeight(m_freedSpace->heightForRows(ChartedCleans));
    caption->setBuddy(m_freedSpace);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(caption);
    column->addWidget(m_freedSpace);
    // Takes the spare height below the chart, so the caption stays close above it.
    column->addStretch(1);
    return column;
}

void OverviewPage::showFreedSpace(const QList<HistoryRow>& history)
{
    // The same limit that set the chart's height, so the two must change together.
    m_freedSpace->setBars(freedSpaceBars(history, ChartedCleans));
}
