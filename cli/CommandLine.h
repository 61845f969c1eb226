#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What one call of the command line asks for, read from its arguments.
struct CommandLine {
    enum class Command { Help, Version, Scan, Clean, Schedule };
    enum class OutputForm { Text, NulTerminated, Json };

    Command command = Command::Help;

    // scan and clean: the folders walked (empty: the Quick Clean roots) and which matches
    // are kept.
    QStringList deepMounts;
    std::optional<int> olderThanDays;
    OutputForm form = OutputForm::Text;

    // clean: trash or permanent (none: as config.ini says), asking, and a run that only
    // lists.
    std::optional<bool> toTrash;
    bool yes = false;
    bool dryRun = false;

    // schedule: "daily", "weekly" or "off".
    QString schedule;

    bool isDeepClean() const { return !deepMounts.isEmpty(); }

    // Throws UsageError naming the argument that is wrong.
    static CommandLine parse(const QStringList& arguments);
};
