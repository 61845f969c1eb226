#pragma once

class QTreeView;

// Thin lines between the rows and columns of a report-style list, as the options dialog's
// lists show them.
void showGridLines(QTreeView* view);
