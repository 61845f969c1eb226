#pragma once

#include <QString>

// Whether deleted files go to the trash: [General] delete of the settings file of that name
// in the data folder, true when the file or key is missing or holds no number. Every call
// follows the file as it is then, so a changed setting applies to the next file deleted; the
// file is parsed again only when it is not the version last parsed. Safe on any thread.
bool ReadDeleteMode(const QString& fileName);
