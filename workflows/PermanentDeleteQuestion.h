#pragma once

#include <QString>

class QWidget;

// Asks before files are deleted for good: what the selection takes ("3 folders and 41 files,
// 450.0 KiB"), its count and size as the selection labels show them, "This cannot be undone.",
// and the buttons Delete and Cancel, Cancel being the default. True when the user chose
// Delete.
bool confirmPermanentDelete(QWidget* parent, const QString& summaryText, const QString& countText,
                            const QString& sizeText);

// Asks before a delete to the trash of which a part goes for good all the same: the caches
// and old trash items, which would free nothing in the trash. It says what goes for good
// ("1 folder, 70.0 KiB", freed at once), what moves to the trash (when anything does), why, the
// selection's count and size as the selection labels show them, and that what goes for good
// cannot be undone; Delete and Cancel, Cancel being the default. True when the user chose
// Delete.
bool confirmDeleteWithPartForGood(QWidget* parent, const QString& forGoodText,
                                  const QString& toTrashText, const QString& countText,
                                  const QString& sizeText);
