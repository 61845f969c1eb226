#pragma once

#include <QtGlobal>

class QLabel;

// Shows a size on a label as people read it (EntryTexts::sizeText), with the exact bytes
// in its tooltip (EntryTexts::exactSizeText).
void showSize(QLabel& label, qint64 bytes);
