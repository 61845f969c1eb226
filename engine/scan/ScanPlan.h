#pragma once

#include "engine/scan/CleanKind.h"
#include "engine/scan/FolderScan.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class FolderTable;

// What one scan looks at and for, put together the same way for the window and the command
// line: the places to look (the roots; the location types all of them, or only those on the
// roots' drives), the usable enabled types of scandisk and those left off, and the keep-list.
// Made where the scan starts (it reads the data files, so a PlatformError naming one leaves
// it), then walked on whatever thread runs the scan.
struct ScanPlan {
    QByteArrayList roots;
    QList<ScanType> types; // the enabled ones; a match's pattern is an index into these
    QStringList skipped;   // enabled, but matching every name: not used
    QList<ScanType> off;
    QList<QByteArray> kept;
    FolderScan::Places places = FolderScan::Places::All;
    // Entries last written at or after this moment (seconds since the epoch) are too young to
    // list (FolderScan::setYoungSince); none: every age is listed.
    std::optional<qint64> youngSince;
    // The folder the system types' places lie below (FolderScan::setSystemRoot).
    QByteArray systemRoot = "/";

    // The plan of a clean of `kind` over these roots, with the types of scandisk and the
    // keep-list as they are now.
    static ScanPlan read(CleanKind kind, QByteArrayList roots);
    // The plan of a system clean of the named system types (all of them when none is named)
    // below `systemRoot`, with the keep-list as it is now.
    static ScanPlan readSystem(const QStringList& typeNames, QByteArray systemRoot);

    // The filters of the types, in order.
    QStringList patterns() const;

    // Walks the location types, then each root in turn, calling `beforeEachRoot` (if any)
    // before each; the matches' folders go into `folders`.
    void walk(FolderTable& folders, FolderScan::Receivers receivers,
              const std::function<void()>& beforeEachRoot = {}) const;
};
