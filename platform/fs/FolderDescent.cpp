/*
 * Walks a folder tree depth first, one step per next() call, pairing the open folders in WalkPath
 * with a level of pending subfolders at the same depth. The caller notes what it finds with
 * addSubfolder() before asking for the next step. A Refused step or keepDeepest() clears a level's
 * whole flag, which passes to the parent on the way out. The methods index depth() - 1, so none
 * may be called once the top is left.
 */
#include "platform/fs/FolderDescent.h"

#include "platform/fs/OpenFolder.h"

#include <cerrno>
#include <utility>

FolderDescent::FolderDescent(OpenFolder top)
    : m_walk(WalkPath::budgetWithinLimit())
{
    m_walk.reset({}, std::move(top));
    m_levels.emplace_back();
}

void FolderDescent::addSubfolder(const char* name, const EntryIdentity& identity)
{
    Level& level = m_levels[depth() - 1];
    // Offsets, not pointers, because appending may move the buffer: "a" then "bc" start at 0 and
    // 2.
    level.subfolders.push_back({level.names.size(), identity});
    level.names.append(name).push_back('\0');
}

void FolderDescent::keepDeepest()
{
    m_levels[depth() - 1].whole = false;
}

FolderDescent::Step FolderDescent::next()
{
    Level& level = m_levels[depth() - 1];
    if (level.next == level.subfolders.size()) {
        const bool whole = level.whole;
        m_walk.popToParent();
        if (depth() == 0)
            return {Step::Left, nullptr, {}, 0, whole};
        Level& parent = m_levels[depth() - 1];
        parent.whole = parent.whole && whole;
        // next was advanced when this subfolder was entered, so the one just left sits at next -
        // 1.
        const Subfolder& left = parent.subfolders[parent.next - 1];
        return {Step::Left, parent.names.data() + left.nameStart, left.identity, 0, whole};
    }
    const Subfolder& subfolder = level.subfolders[level.next++];
    const char* name = level.names.data() + subfolder.nameStart;
    if (!m_walk.reachDeepest()) {
        // Swapped or moved since it was entered: what is left of it is passed by.
        level.next = level.subfolders.size();
        level.whole = false;
        return {Step::Refused, name, subfolder.identity, ENOENT, false};
    }
    OpenFolder child = m_walk.openSubfolder(name, subfolder.identity);
    if (!child.isOpen()) {
        level.whole = false;
        return {Step::Refused, name, subfolder.identity, child.error(), false};
    }
    m_walk.push(name, std::move(child));
    // A deque keeps the levels above where they are, and their names with them.
    if (m_levels.size() < depth())
        m_levels.emplace_back();
    Level& entered = m_levels[depth() - 1];
    entered.names.clear();
    entered.subfolders.clear();
    entered.next = 0;
    entered.whole = true;
    return {Step::Entered, name, subfolder.identity, 0, true};
}
