#include "widgets/CutCellToolTip.h"

#include "platform/models/ItemRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// A tooltip text that shows `text` as it is, also when it looks like markup (a file may
// be named "<b>.tmp").
QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

void CutCellToolTip::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(ItemRoles::IsFolderRole).toBool())
        return;
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    option->icon = style->standardIcon(QStyle::SP_DirIcon, option, option->widget);
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = option->icon.actualSize(option->decorationSize);
}

bool CutCellToolTip::isCut(const QStyleOptionViewItem& option, const QModelIndex& index,
                           const QWidget* view) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    if (item.text.isEmpty())
        return false;
    // The room the style gives the text: the cell less its check box and margins
    // (QCommonStyle draws a cell's text inside the focus frame margin plus one pixel).
    const QStyle* style = view->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return item.fontMetrics.horizontalAdvance(item.text) > textRect.width() - 2 * margin;
}

bool CutCellToolTip::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid() || !isCut(option, index, view))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The cell's own tooltip, when it has one, follows the whole text.
    QString text = index.data().toString();
    if (const QString tip = index.data(Qt::ToolTipRole).toString(); !tip.isEmpty())
        text += u'\n' + tip;
    QToolTip::showText(event->globalPos(), plainToolTip(text), view->viewport(), option.rect);
    return true;
}
