#pragma once

#include "platform/fs/OpenFolder.h"

#include <QByteArray>

#include <cstddef>
#include <deque>
#include <string_view>

// The folders from a walk's root down to the folder being walked: their path, in one buffer
// for the whole walk, and each folder held open while a budget of open folders allows. A
// folder closed to keep within the budget is opened again, when the walk needs it, from its
// nearest open ancestor through verified steps: never through a link, never onto another
// mount, and only while each folder on the way is still the one first seen there. So a walk
// goes on at any depth without running out of descriptors, and a folder swapped meanwhile is
// never entered.
class WalkPath final {
public:
    // Takes a part of the process's soft limit of open files as the budget.
    WalkPath();
    explicit WalkPath(std::size_t openBudget);

    // The part of the process's limit of open files, as it stands, that a walk may hold.
    static std::size_t budgetWithinLimit();

    // Starts over with the root alone; `path` is its path, ending in "/".
    void reset(const QByteArray& path, OpenFolder root);

    std::size_t depth() const { return m_levels.size(); }
    // The path of the deepest folder, ending in "/".
    const QByteArray& path() const { return m_path; }
    // The deepest folder as first opened: its identity and mount stay known when closed.
    const OpenFolder& deepest() const { return m_levels.back().folder; }

    // Opens the deepest folder again if it was closed; false when it cannot be reached again
    // as it was first seen (swapped, moved or gone meanwhile).
    bool reachDeepest();
    // The subfolder `name` of the deepest folder, opened as OpenFolder::openSubfolder does,
    // closing shallower folders when the process has no descriptor left. Not open when
    // the deepest folder cannot be reached again as it was.
    OpenFolder openSubfolder(std::string_view name, const EntryIdentity& expected = {});
    // Adds a folder opened by openSubfolder(name) as the deepest one.
    void push(std::string_view name, OpenFolder folder);
    // Drops the deepest folder.
    void pop();
    // Drops the deepest folder as pop() does; a parent closed to keep within the budget is
    // opened again in one step, through ".." of the folder left, when that leads to the very
    // folder first seen there (identity and mount), wherever it lies now. This is how a
    // removal, which acts in every parent in turn, climbs back up a deep tree without
    // reaching each parent from above (a cost of the square of the depth); a walk, which
    // reports paths, reaches a folder again by its name only.
    void popToParent();

private:
    struct Level {
        OpenFolder folder;
        qsizetype pathLength = 0; // bytes of the path up to this folder, its "/" included
    };

    // Opens `name` in the folder at `parent`, making room as needed.
    OpenFolder openIn(std::size_t parent, std::string_view name, const EntryIdentity& expected);
    void reopenParentThroughDeepest();
    void keepWithinBudget(std::size_t spare);
    // Closes the shallowest open folder below the root and above `below`; false if none.
    bool closeShallowest(std::size_t below);
    std::string_view nameAt(std::size_t level) const;

    std::size_t m_budget;
    std::size_t m_open = 0;
    std::size_t m_firstMaybeOpen = 1; // levels from 1 up to here are closed
    QByteArray m_path;
    std::deque<Level> m_levels;
};
