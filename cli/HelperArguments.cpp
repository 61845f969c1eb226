/*
 * Carries a system clean to the helper as a mode and type names: HelperArgumentsFor() writes the
 * list and HelperCommandLine() reads it back into a CommandLine. Only the mode and the types make
 * the trip, so an age limit, an output form or a root folder set on the sending side is not in the
 * arguments.
 */
#include "cli/HelperArguments.h"

#include "cli/CliErrors.h"
#include "engine/scan/SystemTypes.h"

namespace {

// Shared by writer and reader, so both spell the modes alike.
const QString scanMode = QStringLiteral("scan");
const QString dryRunMode = QStringLiteral("dry-run");
const QString cleanMode = QStringLiteral("clean");

} // namespace

CommandLine HelperCommandLine(const QByteArrayList& arguments)
{
    if (arguments.isEmpty())
        throw UsageError(QStringLiteral("a mode is needed: scan, dry-run or clean"));
    // Compared as bytes: an argument that is not plain text is refused, never decoded.
    const QString mode = QString::fromLatin1(arguments.first());
    CommandLine line;
    line.system = true;
    // The administrator's consent, given through polkit, is the question the clean asks.
    line.yes = true;
    if (mode == scanMode) {
        line.command = CommandLine::Command::Scan;
    } else if (mode == dryRunMode || mode == cleanMode) {
        line.command = CommandLine::Command::Clean;
        line.dryRun = mode == dryRunMode;
    } else {
        throw UsageError(QStringLiteral("unknown mode: the helper takes scan, dry-run or clean"));
    }
    // Refused rather than passed on, since an empty systemTypes means all types.
    if (arguments.size() == 1)
        throw UsageError(QStringLiteral("at least one system type is needed"));
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString name = QString::fromLatin1(arguments[at]);
        if (!SystemTypes::find(name))
            throw UsageError(QStringLiteral("not a system type: the helper takes %1")
                                 .arg(SystemTypes::names().join(QStringLiteral(", "))));
        // Reached only by known names, so the message can repeat the argument.
        if (line.systemTypes.contains(name))
            throw UsageError(QStringLiteral("%1 is named twice").arg(name));
        line.systemTypes += name;
    }
    return line;
}

QStringList HelperArgumentsFor(const CommandLine& line)
{
    // Any command but Scan counts as a clean here.
    const QString mode = line.command == CommandLine::Command::Scan ? scanMode
                         : line.dryRun                              ? dryRunMode
                                                                    : cleanMode;
    // When no type was named, all the names are spelled out, because the reader needs at least
    // one.
    return QStringList{mode} +
           (line.systemTypes.isEmpty() ? SystemTypes::names() : line.systemTypes);
}
