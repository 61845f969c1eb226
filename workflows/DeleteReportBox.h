#pragma once

#include <QString>

class QWidget;

// Tells the user what a delete could not do (see DeleteFailureReport): a message box with
// the error box's title and style and the information icon. It is shown without waiting
// for it, as the delete's completion runs inside the worker's hand-over.
void showDeleteReport(QWidget* parent, const QString& text);
