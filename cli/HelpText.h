#pragma once

#include <QString>

// What --help prints: the commands, their options and an example of each.
QString HelpText();
