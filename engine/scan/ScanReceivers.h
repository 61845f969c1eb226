#pragma once

#include "engine/results/FoundEntry.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the walks of a scan tell their caller, on whatever thread runs them.
struct ScanReceivers {
    // Asked on entering each folder, before each pattern, after each entry and before
    // and after each subfolder; false ends the walk. It may hold the walk (pause).
    std::function<bool()> carryOn;
    // The folder entered, as the file system spells it, ending in "/": the walk's own
    // buffer, valid during the call only.
    std::function<void(const QByteArray& folder)> enterDirectory;
    // A match; its pattern is an index into the patterns given.
    std::function<void(const FoundEntry& match)> reportMatch;
    // A place a type names that is there but is not walked, and why (a link in its way, a
    // folder that cannot be read); may be empty.
    std::function<void(const QByteArray& place, const QString& why)> skippedPlace = {};
};
