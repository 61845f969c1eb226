#pragma once

#include <QString>

// Whether deleted files go to the trash: [General] delete of the settings file of that name
// in the data folder, true when the file or key is missing or holds no number. Read afresh
// at every call, so a changed setting applies to the next file deleted.
bool ReadDeleteMode(const QString& fileName);
