/*
 * Gathers what one scan needs and then drives FolderScan with it. read and readSystem fill the
 * plan from the data files or the system types; walk is const and hands the plan's settings to a
 * new FolderScan before any walking, then goes through the location types and the roots.
 */
#include "engine/scan/ScanPlan.h"

#include "engine/scan/KeepList.h"
#include "engine/scan/ScanTypeList.h"
#include "engine/scan/SystemTypes.h"
#include "platform/desktop/DataFiles.h"

ScanPlan ScanPlan::read(CleanKind kind, QByteArrayList roots)
{
    ScanPatterns types = ReadEnabledPatterns(DataFiles::ScanTypesFile);
    return {std::move(roots),
            std::move(types.usable),
            std::move(types.skipped),
            std::move(types.off),
            KeepList::read(DataFiles::KeepListFile),
            LocationPlacesOf(kind),
            std::nullopt,
            "/"};
}

ScanPlan ScanPlan::readSystem(const QStringList& typeNames, QByteArray systemRoot)
{
    // No roots are set, so walk goes through the location types only.
    ScanPlan plan;
    plan.types = SystemTypes::scanTypes(typeNames);
    plan.kept = KeepList::read(DataFiles::KeepListFile);
    plan.systemRoot = std::move(systemRoot);
    return plan;
}

QStringList ScanPlan::patterns() const
{
    QStringList filters;
    for (const ScanType& type : types)
        filters += type.filter();
    return filters;
}

void ScanPlan::walk(FolderTable& folders, FolderScan::Receivers receivers,
                    const std::function<void()>& beforeEachRoot) const
{
    // Copied before `receivers` is moved from: the loop below still asks it, and calling an
    // emptied std::function throws.
    const std::function<bool()> carryOn = receivers.carryOn;
    FolderScan scan(types, folders, std::move(receivers));
    scan.setOffTypes(off);
    scan.setKept(kept);
    scan.setYoungSince(youngSince);
    scan.setSystemRoot(systemRoot);
    scan.setRoots(roots);
    if (beforeEachRoot)
        beforeEachRoot();
    scan.ScanLocations(places);
    for (const QByteArray& root : roots) {
        // Asked before each root, so a stop during one walk keeps the next from starting.
        if (!carryOn())
            return;
        if (beforeEachRoot)
            beforeEachRoot();
        scan.ScanRoot(root);
    }
}
