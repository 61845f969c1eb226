#pragma once

#include <QtGlobal>

// How far a delete has come: the checked entries it takes and their bytes, and of them the
// ones handled so far.
struct DeleteProgress {
    qint64 done = 0;
    qint64 total = 0;
    qint64 doneBytes = 0;
    qint64 totalBytes = 0;
};
