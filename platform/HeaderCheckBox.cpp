/*
 * Keeps a select-all box over the first column of a header by calling place() whenever the header
 * is resized or shown, a column changes width or the list scrolls sideways.
 */
#include "platform/HeaderCheckBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {
constexpr int BoxSize = 15;
constexpr int LeftMargin = 4;
} // namespace

HeaderCheckBox::HeaderCheckBox(QAbstractItemView* list, QHeaderView* header)
    : QCheckBox(header)
    , m_header(header)
{
    setFixedSize(BoxSize, BoxSize);
    setAccessibleName(QStringLiteral("Select all"));
    header->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, &HeaderCheckBox::place);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &HeaderCheckBox::place);
    place();
}

bool HeaderCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QCheckBox::eventFilter(watched, event);
}

void HeaderCheckBox::place()
{
    // The section position turns negative as the list scrolls right, which carries the box along.
    // In a header 25 pixels high the top is (25 - 15) / 2 = 5.
    const int left = m_header->sectionViewportPosition(0) + m_header->viewport()->x();
    move(left + LeftMargin, (m_header->height() - BoxSize) / 2);
}
