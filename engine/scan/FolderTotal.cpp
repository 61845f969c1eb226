/*
 * Adds up a folder's bytes and finds its newest write with a stack of its own in place of
 * recursion. WalkPath holds the chain of folders down to the current one, and levels[d - 1] the
 * subfolders still to visit at depth d, so the two must move together. Each folder is listed once,
 * on arrival: its files are counted then, and its subfolders' names are put by.
 */
#include "engine/scan/FolderTotal.h"

#include "platform/fs/WalkPath.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A total holds few folders open at once: the scan that asks for it holds its own.
constexpr std::size_t openBudget = 16;

// The subfolders of one level still to count, their names one after the other.
struct Pending {
    std::string names;
    std::vector<std::size_t> ends; // where each name ends in `names`
    std::size_t next = 0;

    // With `names` "abcd" and `ends` {2, 4}, name(1) starts at 2 and gives "cd". The view points
    // into `names` and is valid only while that stays unchanged.
    std::string_view name(std::size_t at) const
    {
        const std::size_t start = at == 0 ? 0 : ends[at - 1];
        return {names.data() + start, ends[at] - start};
    }
};

} // namespace

namespace FolderTotal {

Measure measure(const OpenFolder& parent, const QByteArray& parentPath, std::string_view name,
                const EntryIdentity& identity, qint64 ownSeconds,
                const std::function<bool()>& carryOn)
{
    Measure total;
    std::optional<qint64> newest;
    OpenFolder folder = parent.openSubfolder(name, identity);
    // Both figures stay 0 here; ownSeconds is not passed on.
    if (!folder.isOpen())
        return total;
    WalkPath walk(openBudget);
    QByteArray path = parentPath;
    path.append(name.data(), qsizetype(name.size())).append('/');
    walk.reset(path, std::move(folder));
    std::vector<Pending> levels(1);
    const auto countDeepest = [&](Pending& pending) {
        // The slot may still hold the names of another folder visited earlier at this depth.
        pending = {};
        const OpenFolder& deepest = walk.deepest();
        deepest.list([&](const OpenFolder::Entry& entry) {
            OpenFolder::Status status;
            const bool exists = deepest.status(entry.name, status);
            // A subfolder's own last write counts here, though its size is not added below.
            if (exists)
                newest = std::max(newest.value_or(status.modifiedSeconds), status.modifiedSeconds);
            if (entry.isFolder) {
                pending.names.append(entry.name);
                pending.ends.push_back(pending.names.size());
                return;
            }
            // Listing and status are read at different moments, so an entry listed as a file may
            // be a folder by now; its size is then left out.
            if (exists && !status.isFolder)
                total.bytes += status.size;
        });
    };
    total.newestSeconds = ownSeconds;
    if (!carryOn())
        return total;
    countDeepest(levels[0]);
    while (walk.depth() > 0) {
        Pending& pending = levels[walk.depth() - 1];
        // A level ends when its names are used up, or when its folder cannot be reached again; the
        // names left are then given up.
        if (pending.next == pending.ends.size() || !walk.reachDeepest()) {
            walk.pop();
            continue;
        }
        const std::string_view name = pending.name(pending.next++);
        OpenFolder child = walk.openSubfolder(name);
        if (!child.isOpen())
            continue;
        if (!carryOn())
            break;
        walk.push(name, std::move(child));
        // Growing `levels` may move its strings, so neither `pending` nor `name` may be used after
        // this.
        if (levels.size() < walk.depth())
            levels.emplace_back();
        countDeepest(levels[walk.depth() - 1]);
    }
    total.newestSeconds = newest.value_or(ownSeconds);
    return total;
}

qint64 bytesIn(const OpenFolder& parent, const QByteArray& parentPath, std::string_view name,
               const EntryIdentity& identity, const std::function<bool()>& carryOn)
{
    // The 0 for ownSeconds affects only newestSeconds, which is dropped here.
    return measure(parent, parentPath, name, identity, 0, carryOn).bytes;
}

} // namespace FolderTotal
