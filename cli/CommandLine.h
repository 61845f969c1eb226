#pragma once

#include "engine/scan/CleanKind.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <optional>

// What one call of the command line asks for, read from its arguments.
struct CommandLine {
    enum class Command { Help, Version, Scan, Clean, Schedule, Keep, Restore };
    enum class OutputForm { Text, NulTerminated, Json };
    enum class KeepAction { Add, Remove, List };

    Command command = Command::Help;

    // scan and clean: the folders walked (empty: the Quick Clean roots), as the exact bytes
    // given, and which matches are kept.
    QByteArrayList deepMounts;
    std::optional<int> olderThanDays;
    OutputForm form = OutputForm::Text;
    // scan: the groups of entries (a type, or an application's cache home) with their counts
    // and sizes, in place of one line per entry.
    bool summary = false;

    // clean: trash or permanent (none: as config.ini says), asking, a run that only lists,
    // and a desktop notification of what the clean freed.
    std::optional<bool> toTrash;
    bool yes = false;
    bool dryRun = false;
    bool notify = false;

    // scan and clean: a system clean (SystemTypes) of the named system types (all when none
    // is named), below `systemRoot` (empty: "/"), as the exact bytes given.
    bool system = false;
    QStringList systemTypes;
    QByteArray systemRoot;

    // restore: the last clean (the one way there is, named so that others can follow).
    bool last = false;

    // schedule: "daily", "weekly" or "off".
    QString schedule;

    // keep: add the paths to the keep-list, take them off it, or list it (in `form`: text
    // or NUL-terminated). The paths as the exact bytes given.
    KeepAction keep = KeepAction::Add;
    QByteArrayList keepPaths;

    // --system makes a system clean; given mounts a Deep Clean of them; none, a Quick Clean.
    CleanKind cleanKind() const
    {
        if (system)
            return CleanKind::System;
        return deepMounts.isEmpty() ? CleanKind::Quick : CleanKind::Deep;
    }

    // The arguments after the program's name, as the bytes the process got: a folder name
    // need not be text in the locale's encoding. Throws UsageError naming the argument that
    // is wrong.
    static CommandLine parse(const QByteArrayList& arguments);
};
