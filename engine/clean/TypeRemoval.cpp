/*
 * Turns each scan type into the one way its entries are removed. The kind is tested before the
 * cache flag, so an old-trash or system type keeps its own rule even where isCache() holds for it
 * too; lists keep their order, one result per type.
 */
#include "engine/clean/TypeRemoval.h"

TypeRemoval TypeRemovalOf(const ScanType& type)
{
    if (type.kind() == ScanType::Kind::OldTrashItems)
        return TypeRemoval::OldTrashItem;
    if (type.kind() == ScanType::Kind::System)
        return TypeRemoval::SystemEntry;
    return type.isCache() ? TypeRemoval::Cache : TypeRemoval::AsTheModeSays;
}

std::vector<TypeRemoval> TypeRemovalsOf(const QList<ScanType>& types)
{
    std::vector<TypeRemoval> removals;
    removals.reserve(size_t(types.size()));
    for (const ScanType& type : types)
        removals.push_back(TypeRemovalOf(type));
    return removals;
}

std::vector<TypeRemoval> TypeRemovalsOf(const QStringList& filters)
{
    std::vector<TypeRemoval> removals;
    removals.reserve(size_t(filters.size()));
    for (const QString& filter : filters)
        removals.push_back(TypeRemovalOf(ScanType(true, filter)));
    return removals;
}
