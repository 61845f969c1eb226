#pragma once

#include <QString>

class QWidget;

// Asks before files are deleted for good: the selection's count and size as the selection
// labels show them, "This cannot be undone.", and the buttons Delete and Cancel, Cancel
// being the default. True when the user chose Delete.
bool confirmPermanentDelete(QWidget* parent, const QString& countText, const QString& sizeText);
