/*
 * Reads the arguments of one call into a CommandLine, or throws UsageError at the first thing
 * wrong. The first word picks the command, and optionsOf() gives the set of options that command
 * takes. One loop then takes the rest from a Reader, which only moves forward, and tests each
 * option against that set before storing it. Rules that join two options wait until the loop is
 * over, since options may come in any order. Paths are kept as raw bytes, while options and words
 * are decoded to text.
 */
#include "cli/CommandLine.h"

#include "cli/CliErrors.h"

namespace {

using Command = CommandLine::Command;
using OutputForm = CommandLine::OutputForm;
using KeepAction = CommandLine::KeepAction;

// The options each command takes.
enum Option : unsigned {
    // Powers of two, so a set of options fits in one unsigned: keep takes NulForm | KeepActions, 8
    // + 128 = 136. --trash and --permanent share one bit, as do --remove and --list; --json and -0
    // have one each because keep takes only the latter.
    Deep = 1,
    OlderThan = 2,
    Json = 4,
    NulForm = 8,
    DeleteModes = 16,
    Yes = 32,
    DryRun = 64,
    KeepActions = 128,
    Last = 256,
    Notify = 512,
    Summary = 1024,
    System = 2048,
    Root = 4096,
};

unsigned optionsOf(Command command)
{
    switch (command) {
    case Command::Scan:
        return Deep | OlderThan | Json | NulForm | Summary | System | Root;
    case Command::Clean:
        return Deep | OlderThan | Json | NulForm | DeleteModes | Yes | DryRun | Notify | System |
               Root;
    case Command::Schedule:
        return OlderThan;
    case Command::Keep:
        return NulForm | KeepActions;
    case Command::Restore:
        return Last;
    // Help and Version would end up here, but parse() returns for them before it asks.
    default:
        return 0;
    }
}

QString commandName(Command command)
{
    switch (command) {
    case Command::Scan:
        return QStringLiteral("scan");
    case Command::Clean:
        return QStringLiteral("clean");
    case Command::Schedule:
        return QStringLiteral("schedule");
    case Command::Keep:
        return QStringLiteral("keep");
    case Command::Restore:
        return QStringLiteral("restore");
    default:
        return {};
    }
}

int daysFrom(const QString& option, const QString& text)
{
    bool ok = false;
    const int days = text.toInt(&ok);
    // toInt() also fails on empty text and on a number too large for an int; 0 is accepted. The
    // two-argument arg() fills both places in one pass, so a "%1" typed by the user is shown as it
    // is.
    if (!ok || days < 0)
        throw UsageError(
            QStringLiteral("%1 needs a whole number of days, not '%2'").arg(option, text));
    return days;
}

// Options and words are text; a folder is taken as its bytes.
class Reader {
public:
    explicit Reader(const QByteArrayList& arguments)
        : m_arguments(arguments)
    {}

    bool atEnd() const { return m_next >= m_arguments.size(); }
    // Needs !atEnd(); the callers test that first.
    QByteArray takeBytes() { return m_arguments[m_next++]; }
    QString take() { return QString::fromLocal8Bit(takeBytes()); }
    // A word starting with "-" ends a list of values, so `--deep /a /b --json` gives two mounts. A
    // value that itself begins with "-" has to be given inline, as `--deep=-x`.
    bool nextIsValue() const { return !atEnd() && !m_arguments[m_next].startsWith('-'); }

    // The value of `option`, given after "=" or as the next argument.
    QString valueOf(const QString& option, std::optional<QString> inlineValue)
    {
        // An inline value counts even when empty: `--older-than=` gives "", which daysFrom() then
        // refuses, instead of taking the next argument.
        if (inlineValue)
            return *inlineValue;
        if (atEnd())
            throw UsageError(QStringLiteral("%1 needs a value").arg(option));
        return take();
    }

private:
    // A reference, so the list must outlive the Reader.
    const QByteArrayList& m_arguments;
    qsizetype m_next = 0;
};

} // namespace

CommandLine CommandLine::parse(const QByteArrayList& arguments)
{
    CommandLine line;
    Reader reader(arguments);
    if (reader.atEnd())
        throw UsageError(
            QStringLiteral("a command is needed: scan, clean, restore, schedule or keep"));

    const QString first = reader.take();
    if (first == u"--help" || first == u"-h" || first == u"help")
        return line;
    if (first == u"--version") {
        line.command = Command::Version;
        return line;
    }
    if (first == u"scan")
        line.command = Command::Scan;
    else if (first == u"clean")
        line.command = Command::Clean;
    else if (first == u"schedule")
        line.command = Command::Schedule;
    else if (first == u"keep")
        line.command = Command::Keep;
    else if (first == u"restore")
        line.command = Command::Restore;
    else
        throw UsageError(QStringLiteral("unknown command '%1'").arg(first));

    const unsigned allowed = optionsOf(line.command);
    bool formGiven = false;
    bool deleteModeGiven = false;
    bool keepActionGiven = false;
    bool pathsOnly = false; // after "--", every argument of keep is a path
    while (!reader.atEnd()) {
        const QByteArray bytes = reader.takeBytes();
        const QString argument = QString::fromLocal8Bit(bytes);
        // keep takes its paths before the checks below, as undecoded bytes, and a lone "-" is a
        // path too. Once pathsOnly is set, even `--help` or a second `--` is a path.
        if (line.command == Command::Keep &&
            (pathsOnly || !bytes.startsWith('-') || bytes == "-")) {
            if (bytes.isEmpty())
                throw UsageError(QStringLiteral("keep takes no empty path"));
            line.keepPaths += bytes;
            continue;
        }
        if (line.command == Command::Keep && bytes == "--") {
            pathsOnly = true;
            continue;
        }
        // For the other commands a lone "-" counts as a word, not an option. Only schedule takes a
        // word, and just one: `schedule daily weekly` fails on `weekly` as unexpected.
        if (!argument.startsWith(u'-') || argument == u"-") {
            if (line.command == Command::Restore && !line.last)
                throw UsageError(QStringLiteral("restore needs --last"));
            if (line.command == Command::Schedule && line.schedule.isEmpty()) {
                if (argument != u"daily" && argument != u"weekly" && argument != u"off")
                    throw UsageError(QStringLiteral("schedule takes daily, weekly or off, not '%1'")
                                         .arg(argument));
                line.schedule = argument;
                continue;
            }
            throw UsageError(QStringLiteral("unexpected argument '%1'").arg(argument));
        }
        // Help wins over what follows it and over the checks after the loop, but an error in an
        // earlier argument has already been thrown.
        if (argument == u"--help" || argument == u"-h") {
            line.command = Command::Help;
            return line;
        }
        // "--option=value" is the same as "--option value".
        QString option = argument;
        std::optional<QString> inlineValue;
        // For `--older-than=7` equals is 12, which gives the option `--older-than` and the value
        // "7". Short options are not split, so `-0=x` stays whole and is unknown.
        if (const qsizetype equals = argument.indexOf(u'=');
            argument.startsWith(u"--") && equals > 0) {
            option = argument.left(equals);
            inlineValue = argument.mid(equals + 1);
        }
        // Called first in each branch: it refuses an option the command lacks (`schedule --json`)
        // and an inline value on a plain switch (`--yes=1`).
        const auto allow = [&](unsigned which) {
            if (!(allowed & which))
                throw UsageError(
                    QStringLiteral("%1 does not take %2").arg(commandName(line.command), option));
            if (inlineValue && which != Deep && which != OlderThan && which != Root)
                throw UsageError(QStringLiteral("%1 takes no value").arg(option));
        };
        if (option == u"--deep") {
            allow(Deep);
            // Cut from the raw bytes, not from inlineValue, whose decoding could change a name
            // that is not text in the locale's encoding.
            if (inlineValue)
                line.deepMounts += bytes.mid(bytes.indexOf('=') + 1);
            // Values may go on after an inline one: `--deep=/a /b` gives both, and a repeated
            // --deep adds to the list.
            while (reader.nextIsValue())
                line.deepMounts += reader.takeBytes();
            if (line.deepMounts.isEmpty())
                throw UsageError(QStringLiteral("--deep needs at least one mount point"));
        } else if (option == u"--older-than") {
            allow(OlderThan);
            line.olderThanDays = daysFrom(option, reader.valueOf(option, inlineValue));
        } else if (option == u"--json" || option == u"-0" || option == u"--null") {
            allow(option == u"--json" ? Json : NulForm);
            if (formGiven)
                throw UsageError(QStringLiteral("choose one of --json and -0"));
            formGiven = true;
            line.form = option == u"--json" ? OutputForm::Json : OutputForm::NulTerminated;
        } else if (option == u"--trash" || option == u"--permanent") {
            allow(DeleteModes);
            if (deleteModeGiven)
                throw UsageError(QStringLiteral("choose one of --trash and --permanent"));
            deleteModeGiven = true;
            line.toTrash = option == u"--trash";
        } else if (option == u"--yes" || option == u"-y") {
            allow(Yes);
            line.yes = true;
        } else if (option == u"--dry-run" || option == u"-n") {
            allow(DryRun);
            line.dryRun = true;
        } else if (option == u"--notify") {
            allow(Notify);
            line.notify = true;
        } else if (option == u"--remove" || option == u"--list") {
            allow(KeepActions);
            if (keepActionGiven)
                throw UsageError(QStringLiteral("choose one of --remove and --list"));
            keepActionGiven = true;
            line.keep = option == u"--remove" ? KeepAction::Remove : KeepAction::List;
        } else if (option == u"--summary") {
            allow(Summary);
            line.summary = true;
        } else if (option == u"--system") {
            allow(System);
            line.system = true;
        } else if (option == u"--root") {
            allow(Root);
            if (!line.systemRoot.isEmpty())
                throw UsageError(QStringLiteral("--root is given once"));
            // The next argument is taken whatever it begins with, unlike for --deep. A missing
            // folder becomes an empty one, so one test below covers both.
            line.systemRoot = inlineValue ? bytes.mid(bytes.indexOf('=') + 1)
                                          : (reader.atEnd() ? QByteArray() : reader.takeBytes());
            if (line.systemRoot.isEmpty())
                throw UsageError(QStringLiteral("--root needs a folder"));
        } else if (option == u"--last") {
            allow(Last);
            line.last = true;
        } else {
            // Bundled short options land here too: `-yn` is not read as -y and -n.
            throw UsageError(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    if (line.command == Command::Restore && !line.last)
        throw UsageError(QStringLiteral("restore needs --last"));
    if (!line.systemRoot.isEmpty() && !line.system)
        throw UsageError(QStringLiteral("--root goes with --system"));
    if (line.system && !line.deepMounts.isEmpty())
        throw UsageError(QStringLiteral("choose one of --system and --deep"));
    // toTrash is unset unless an option was given; value_or(false) lets that case and --permanent
    // pass.
    if (line.system && line.toTrash.value_or(false))
        throw UsageError(QStringLiteral("a system clean deletes for good: leave out --trash"));
    if (line.summary && line.form != OutputForm::Text)
        throw UsageError(QStringLiteral("--summary is text only: leave out --json and -0"));
    if (line.command == Command::Schedule && line.schedule.isEmpty())
        throw UsageError(QStringLiteral("schedule needs daily, weekly or off"));
    // Tests that a number was given, not its value, so `schedule off --older-than 0` is refused
    // too.
    if (line.command == Command::Schedule && line.schedule == u"off" && line.olderThanDays)
        throw UsageError(QStringLiteral("schedule off takes no --older-than"));
    if (line.command == Command::Keep) {
        if (line.keep == KeepAction::List && !line.keepPaths.isEmpty())
            throw UsageError(QStringLiteral("keep --list takes no path"));
        if (line.keep != KeepAction::List && line.keepPaths.isEmpty())
            throw UsageError(QStringLiteral("keep needs at least one path"));
        // optionsOf() lets keep take -0 whatever its action, as --list may come after it; the two
        // can be matched only here.
        if (line.keep != KeepAction::List && line.form != OutputForm::Text)
            throw UsageError(QStringLiteral("-0 goes with keep --list only"));
    }
    return line;
}
