#pragma once

#include "engine/scan/ScanType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The junk the system itself leaves, which only root may remove: APT's downloaded packages,
// archived journals, core dumps, crash reports, rotated logs and old temporary files. A
// system clean lists them below a system root ("/", or an image's folder given with --root),
// never following a link and never leaving the mount of a place, and deletes them for good.
namespace SystemTypes {

// One place a system type lists in: the entries matching `names` (and none of `leftAlone`)
// in the folders `folders` below the system root, at every depth when `wholeTree`, when
// last written more than `olderThanDays` days ago.
struct Place {
    QString folders; // "var/log/journal/*": a wildcard part matches folders
    QStringList names;
    QStringList leftAlone;
    int olderThanDays = 0;
    bool wholeTree = false;
};

struct Type {
    QString name;            // as the command line and the helper take it: "apt-packages"
    const char* description; // for people, through QCoreApplication::translate
    const char* whySafe;
    std::vector<Place> places;
};

// The system types, in the order they are listed.
const std::vector<Type>& all();

// The type of that name; null when there is none.
const Type* find(const QString& name);

// The names of all the types, in order.
QStringList names();

// A system type's filter: its name in brackets, which no walk matches against names.
QString filterOf(const Type& type);
// The type a filter stands for; null when it stands for none.
const Type* ofFilter(const QString& filter);

// The scan types of the named system types (all of them when `names` is empty), enabled,
// described in the language of the user.
QList<ScanType> scanTypes(const QStringList& names = {});

QString description(const Type& type);
QString whySafe(const Type& type);

} // namespace SystemTypes
