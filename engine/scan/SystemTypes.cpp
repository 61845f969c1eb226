/*
 * Holds the fixed table of system junk types and answers questions about it by name or by filter.
 * The table is built once, on the first call of all(), and the lookups walk it, so its order is
 * the order of the lists handed out. scanTypes() turns entries into enabled scan types whose
 * filter is the bracketed name, and ofFilter() maps such a filter back to its entry. Texts are
 * stored untranslated and translated only when asked for.
 */
#include "engine/scan/SystemTypes.h"

#include <QCoreApplication>

namespace SystemTypes {

namespace {

// "*.1", "*.1.gz" for every digit, as logrotate and savelog number what they rotate.
QStringList rotatedNames()
{
    // Gives 21 patterns: *.old, then a plain and a .gz form for each digit, such as *.3 and
    // *.3.gz.
    QStringList names{QStringLiteral("*.old")};
    for (char digit = '0'; digit <= '9'; ++digit) {
        names += QStringLiteral("*.") + QLatin1Char(digit);
        names += QStringLiteral("*.") + QLatin1Char(digit) + QStringLiteral(".gz");
    }
    return names;
}

// What systemd's own tmpfiles rules leave alone in /tmp: the sockets of X and its kin, and
// the private temporary folders of running services.
const QStringList sharedTmpLeftAlone{QStringLiteral(".X11-unix"), QStringLiteral(".ICE-unix"),
                                     QStringLiteral(".XIM-unix"), QStringLiteral(".font-unix"),
                                     QStringLiteral("systemd-private-*")};

// A place reads as folders, names, names left alone, age in days and whole-tree flag. Folders have
// no leading slash because they lie below the system root. Ages stand both in the texts and in the
// places, as with the 7 days of rotated logs, so change both together.
std::vector<Type> makeAll()
{
    const QString any = QStringLiteral("*");
    return {
        {QStringLiteral("apt-packages"),
         QT_TRANSLATE_NOOP("SystemTypes", "APT's downloaded packages"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "APT downloads a package again when it needs it; installed packages "
                           "stay installed. APT's lock file is left alone."),
         {{QStringLiteral("var/cache/apt/archives"), {QStringLiteral("*.deb")}, {}, 0, false},
          {QStringLiteral("var/cache/apt/archives/partial"), {any}, {}, 0, false}}},
        {QStringLiteral("archived-journals"),
         QT_TRANSLATE_NOOP("SystemTypes", "Archived journals older than 30 days"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "The journal only writes its active files; archived files hold old "
                           "log entries and are never written again."),
         {{QStringLiteral("var/log/journal/*"),
           {QStringLiteral("*@*.journal"), QStringLiteral("*.journal~")},
           {},
           30,
           false}}},
        {QStringLiteral("core-dumps"),
         QT_TRANSLATE_NOOP("SystemTypes", "Core dumps"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "Memory images of programs that crashed, kept for debugging; no "
                           "program needs them to run."),
         {{QStringLiteral("var/lib/systemd/coredump"), {any}, {}, 0, false}}},
        {QStringLiteral("crash-reports"),
         QT_TRANSLATE_NOOP("SystemTypes", "Apport crash reports"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "Reports of crashes that Apport kept to send; no program needs them "
                           "to run."),
         {{QStringLiteral("var/crash"), {QStringLiteral("*.crash")}, {}, 0, false}}},
        {QStringLiteral("rotated-logs"),
         QT_TRANSLATE_NOOP("SystemTypes", "Rotated logs older than 7 days"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "Log rotation moved them aside; programs write only the current "
                           "logs."),
         {{QStringLiteral("var/log"), rotatedNames(), {}, 7, true}}},
        {QStringLiteral("old-temporary-files"),
         QT_TRANSLATE_NOOP("SystemTypes", "Old temporary files"),
         QT_TRANSLATE_NOOP("SystemTypes",
                           "Entries of /var/tmp older than 30 days and of /tmp older than 10 "
                           "days, the ages systemd-tmpfiles removes them at; a file a program "
                           "holds open or locks is left alone."),
         {{QStringLiteral("var/tmp"), {any}, {}, 30, false},
          {QStringLiteral("tmp"), {any}, sharedTmpLeftAlone, 10, false}}},
    };
}

} // namespace

const std::vector<Type>& all()
{
    // Kept until the program ends, so pointers from find() and ofFilter() stay valid. Don't call
    // this from another file's static initialiser: the table copies sharedTmpLeftAlone, which
    // might not be constructed yet.
    static const std::vector<Type> types = makeAll();
    return types;
}

const Type* find(const QString& name)
{
    for (const Type& type : all())
        if (type.name == name)
            return &type;
    return nullptr;
}

QStringList names()
{
    QStringList list;
    for (const Type& type : all())
        list += type.name;
    return list;
}

QString filterOf(const Type& type)
{
    return QStringLiteral("[system: ") + type.name + u']';
}

const Type* ofFilter(const QString& filter)
{
    // Compares with each type's rebuilt filter, so the bracket format is spelled only in
    // filterOf().
    for (const Type& type : all())
        if (filterOf(type) == filter)
            return &type;
    return nullptr;
}

QList<ScanType> scanTypes(const QStringList& names)
{
    QList<ScanType> types;
    // Walking the table rather than `names` keeps table order, yields a type once even if it is
    // named twice, and drops unknown names silently; a list of only unknown names gives no types,
    // not all of them.
    for (const Type& type : all())
        if (names.isEmpty() || names.contains(type.name))
            types += ScanType(true, filterOf(type), description(type));
    return types;
}

QString description(const Type& type)
{
    // The context must equal the one in makeAll()'s QT_TRANSLATE_NOOP marks, or no translation is
    // found and the source text comes back.
    return QCoreApplication::translate("SystemTypes", type.description);
}

QString whySafe(const Type& type)
{
    return QCoreApplication::translate("SystemTypes", type.whySafe);
}

} // namespace SystemTypes
