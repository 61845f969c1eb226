#pragma once

#include <QString>

class QWidget;

// Asks before files are deleted for good: what the selection takes ("3 folders and 41 files,
// 450 KB"), its count and size as the selection labels show them, "This cannot be undone.",
// and the buttons Delete and Cancel, Cancel being the default. True when the user chose
// Delete.
bool confirmPermanentDelete(QWidget* parent, const QString& summaryText, const QString& countText,
                            const QString& sizeText);
