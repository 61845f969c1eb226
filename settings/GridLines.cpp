/*
 * Borders each item only on its right and bottom, so neighbouring cells never draw a double line.
 */
#include "settings/GridLines.h"

#include <QTreeView>

void showGridLines(QTreeView* view)
{
    view->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d8dde3;"
                                       " border-top: none; border-left: none; }"));
}
